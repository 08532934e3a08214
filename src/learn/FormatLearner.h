#pragma once

#include "LearnedFormat.h"

#include <string_view>

// Learns a format from the bytes an instrument sent, in arrival order, while a technician worked
// the scale: the frames' markers and length, where the weight, the units, the mode and the flags
// sit and which codes mark each state. A value with no evidence keeps the base's, or its group is
// left unused (Length 0) where the base's would read the frames wrongly; Dp, Sign and Suppress
// Leading Zeros always stay the base's.
FormatProposal LearnFormat(std::string_view bytes, const FormatFields& base);
