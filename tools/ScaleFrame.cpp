#include "ScaleFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kWeightWidth = 10;
constexpr std::size_t kUnitWidth = 3;

std::string WeightText(long long weight) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%03lld", weight < 0 ? "-" : "",
                  std::llabs(weight) / 1000, std::llabs(weight) % 1000);
    const std::string digits = text;
    if (digits.size() > kWeightWidth)
        return std::string(kWeightWidth, '-');
    return std::string(kWeightWidth - digits.size(), ' ') + digits;
}

} // namespace

std::string BuildScaleFrame(const ScaleReading& reading) {
    std::string frame = "\n";
    frame += reading.status;
    frame += '1';
    frame += reading.mode;
    frame += reading.motion ? 'M' : ' ';
    frame += ' ';
    frame += WeightText(reading.weight);
    frame += reading.unit.substr(0, kUnitWidth);
    frame.append(kUnitWidth - std::min(reading.unit.size(), kUnitWidth), ' ');
    frame += '\r';
    return frame;
}
