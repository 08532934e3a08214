#pragma once

#include <string>

// Windows' own words for one of its error codes (GetLastError's), in the user's language, as
// UTF-8 without the line end Windows puts after them; the number itself when Windows has none.
// The one place that asks Windows for them (FormatMessageW).
std::string WindowsErrorText(unsigned long error);
