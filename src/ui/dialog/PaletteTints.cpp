#include "ui/dialog/PaletteTints.h"

#include <algorithm>
#include <cmath>

namespace {

// How much of the base's distance from white a tint loses: enough for the palette's light text
// to stand out on a dark palette, little enough that the hues stay apart.
constexpr double kDarkening = 0.6;

QColor OnBase(const QColor& onWhite, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const auto channel = [](int tint, int baseChannel) {
        return std::clamp(static_cast<int>(std::lround(tint - (255 - baseChannel) * kDarkening)), 0,
                          255);
    };
    return QColor(channel(onWhite.red(), base.red()), channel(onWhite.green(), base.green()),
                  channel(onWhite.blue(), base.blue()));
}

double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

QColor GroupTint(FieldGroup group, const QPalette& palette) {
    switch (group) {
    case FieldGroup::Motion:
        return OnBase(QColor(0xf4, 0xc2, 0xc2), palette);
    case FieldGroup::Polarity:
        return OnBase(QColor(0xc2, 0xd8, 0xf4), palette);
    case FieldGroup::Overcap:
        return OnBase(QColor(0xf4, 0xe2, 0xa8), palette);
    case FieldGroup::CenterZero:
        return OnBase(QColor(0xc8, 0xec, 0xc8), palette);
    case FieldGroup::Mode:
        return OnBase(QColor(0xe0, 0xc8, 0xf0), palette);
    case FieldGroup::Weight:
        return OnBase(QColor(0xbf, 0xe8, 0xea), palette);
    case FieldGroup::Units:
        return OnBase(QColor(0xf0, 0xd0, 0xb0), palette);
    case FieldGroup::None:
        break;
    }
    return palette.color(QPalette::Base);
}

QColor ProblemTint(const QPalette& palette) {
    return OnBase(QColor(0xff, 0xd8, 0xd0), palette);
}

QColor TextColourOn(const QColor& background, const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    if (ContrastRatio(text, background) >= kMinimumContrast)
        return text;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
