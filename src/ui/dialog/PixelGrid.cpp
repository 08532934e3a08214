#include "ui/dialog/PixelGrid.h"

#include <cmath>

namespace {

constexpr int kLongestStep = 8;

int RoundedToGrid(int value, int step) {
    return static_cast<int>(std::lround(static_cast<double>(value) / step)) * step;
}

} // namespace

int PixelGridStep(double devicePixelRatio) {
    for (int step = 1; step <= kLongestStep; ++step) {
        const double device = step * devicePixelRatio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return step;
    }
    return 1; // a ratio with no short grid: rounding as it comes
}

int UpToPixelGrid(int length, int step) {
    return (length + step - 1) / step * step;
}

QRect OnPixelGrid(const QRect& rect, int step) {
    const int left = RoundedToGrid(rect.x(), step);
    const int top = RoundedToGrid(rect.y(), step);
    const int right = UpToPixelGrid(rect.x() + rect.width(), step);
    const int bottom = UpToPixelGrid(rect.y() + rect.height(), step);
    return QRect(left, top, right - left, bottom - top);
}
