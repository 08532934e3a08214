#include "PortChoice.h"

#include <limits>

namespace {

constexpr std::size_t kPrefixLength = 3; // "COM"

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

PortChoice ChoosePort(const std::string& portName) {
    PortChoice byName;
    byName.name = portName;
    if (portName.size() <= kPrefixLength || !IsDigit(portName[kPrefixLength]))
        return byName;

    // Digits up to the first other character, as "COM4 " or "COM4x" still mean port 4.
    constexpr long kLargest = std::numeric_limits<std::int16_t>::max();
    long number = 0;
    for (std::size_t i = kPrefixLength; i < portName.size() && IsDigit(portName[i]); ++i) {
        number = number * 10 + (portName[i] - '0');
        // A number that no 16-bit port number can carry would name some other port; the name
        // itself then reaches the serial layer, which says that no such port exists.
        if (number > kLargest)
            return byName;
    }
    PortChoice choice;
    choice.byNumber = true;
    choice.number = static_cast<std::int16_t>(number);
    return choice;
}
