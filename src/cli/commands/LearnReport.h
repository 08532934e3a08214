#pragma once

#include "learn/LearnedFormat.h"

#include <string>

// A learned format for people: first what no format can read and what to know of the frames as a
// whole, then how the stream was cut, each value learned (changed ones marked)
// with its confidence and evidence, each value not learned with why and what to do, and the
// session's steps with their frames.
std::string LearnReport(const FormatProposal& proposal);

// The same as one JSON object: "stream", "values" (keyed as `show --json` keys them, each with
// "value", "before", "changed", "confidence", "evidence"), "undecided" (each with "subject",
// "values" and "reason"), "unreadable" (each with "value" and "reason"; empty when every value
// can be read), "notes" and "steps".
std::string LearnJson(const FormatProposal& proposal);
