#pragma once

#include "coretext/CoreText.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The largest value a number of the format reads exactly. A larger one (a format file may bring
// any digit string) reads as kBeyondCeiling, which stands for "more than kNumberCeiling" wherever
// it is shown (Literal), never for a number the file does not hold: no position, length or code
// comes near it, so every comparison stays right, and sums of two values cannot overflow.
inline constexpr std::int64_t kNumberCeiling = 1'000'000'000'000;
inline constexpr std::int64_t kBeyondCeiling = kNumberCeiling + 1;

// The highest character code; codes, Dp, Sign and the markers must not exceed it.
inline constexpr std::int64_t kMaxCode = 255;

// A position, a length or a code as the format holds it: one or more digits 0 to 9 and nothing
// else (no sign, no blank). Anything else is not a number.
std::optional<std::int64_t> ParseFormatNumber(std::string_view text);

// A number of the format as a literal part of a text: one past what the format reads exactly (or
// a sum with one) as "more than 1000000000000".
CoreText Literal(long long number);
