#pragma once

#include "coretext/CoreText.h"

// A number of the format as a literal part: one past what the format reads exactly (or a sum with
// one) as "more than 1000000000000".
CoreText Literal(long long number);
