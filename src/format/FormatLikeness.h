#pragma once

#include <cstddef>
#include <string_view>

// How many comma-separated values a text holds: none when it is empty.
std::size_t ValueCount(std::string_view text);

// How many values a format message holds.
std::size_t FormatValueCount();

// Whether a file's text holds as many values as a format message.
bool LooksLikeFormat(std::string_view text);
