#include "FormatNumber.h"

#include <string>

std::optional<std::int64_t> ParseFormatNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kNumberCeiling)
            value = kBeyondCeiling;
    }
    return value;
}

CoreText Literal(long long number) {
    if (number > kNumberCeiling)
        return CoreText(PELORIN_TEXT("Values", "more than %1"),
                        {CoreText(std::to_string(kNumberCeiling))});
    return CoreText(std::to_string(number));
}
