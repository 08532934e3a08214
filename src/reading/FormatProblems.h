#pragma once

#include "coretext/CoreText.h"
#include "format/FormatFields.h"

#include <cstddef>
#include <string>
#include <vector>

class FormatView;

enum class ProblemCode {
    // of the format alone
    NotANumber,
    CodeOutOfRange,
    BeyondTotalLength,
    Overlap,
    UnitLength,
    SameCodes,
    SameOnCode,
    SameUnitText,
    // of a frame read with it
    NoStartMarker,
    NoStopMarker,
    FrameLength,
    BeyondFrame,
    UnknownFlag,
    UnknownMode,
    UnknownUnit,
    WeightNotNumber,
    // of the frames a listener heard
    FrameLengthsVary
};

// The stable text of a code: "not-a-number", "code-out-of-range", ...
const char* ProblemCodeText(ProblemCode code);

struct Problem {
    ProblemCode code;
    // The group ("Motion") or the value ("Motion Flag On", "Total length") the problem concerns;
    // empty when it concerns the frame as a whole.
    CoreText subject;
    // One sentence for people, 8-bit (Latin-1) like every text of the format; a value or frame
    // text in it is quoted in its display form (FrameDisplayForm). JSON gives it in English.
    CoreText message;
    // The field table rows whose boxes show the problem, in table order.
    std::vector<std::size_t> rows;
};

// The problems of the format alone, without a frame: not-a-number and code-out-of-range per value,
// then unit-length, then beyond-total-length per group and overlap per pair of groups, then
// same-codes per group (two codes of one group alike), same-on-code per pair of two-state groups
// on one position with one Flag On, and same-unit-text per unit text that an earlier box holds
// too (groups in reading order). Cheap enough to run on every keystroke.
std::vector<Problem> FormatProblems(const FormatView& format);
std::vector<Problem> FormatProblems(const FormatFields& format);
