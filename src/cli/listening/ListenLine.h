#pragma once

#include "reading/FormatProblems.h"
#include "reading/FormatView.h"

#include <string>
#include <vector>

// One received frame as `listen` prints it, with its line end: the frame check's escapes
// ("<LF> 1G ...kg <CR>"), or with json one object: {"frame": "<the bytes as a JSON string>",
// "length": N, "t": seconds since listening began}, and, when a format is given, the groups and
// problems of its reading of the frame, followed by those of the listening so far (frames of
// several lengths).
std::string ListenLine(const std::string& frame, double seconds, const FormatView* format,
                       bool json, const std::vector<Problem>& listening = {});
