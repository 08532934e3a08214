#pragma once

#include "FormatFields.h"

#include <cstdint>
#include <string>
#include <string_view>

// The one text form of a format: its values in the order of the field list, comma-separated and
// ended by CR LF, written to format files and sent to the display character by character.
using FormatMessage = std::string;

// Never fails and leaves the format unchanged. Values are written verbatim; NoCase travels as
// bit 7 of the Mode Length number.
FormatMessage EncodeFormat(const FormatFields& format);

// Never fails and rejects nothing: every value of the format is replaced, whatever the text.
void DecodeFormat(std::string_view text, FormatFields& format);

// The integer at the front of a text as C's atoi reads it: white space skipped, an optional
// sign, then decimal digits; 0 when there are none. A value beyond the 32-bit range saturates
// at INT32_MIN or INT32_MAX, so an over-long Mode Length from a file still folds predictably.
std::int32_t LeadingInteger(std::string_view text);
