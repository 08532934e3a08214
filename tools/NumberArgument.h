#pragma once

#include <string>

// A command-line number: decimal digits only (no sign, no blank), at most `max`.
bool ParseNumberArgument(const std::string& text, long max, long& value);
