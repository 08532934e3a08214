#pragma once

#include "FormatReading.h"

#include <string>

// A reading as one JSON object on one line, without a line end:
// {"frame": null | {"text", "length", "start_marker", "stop_marker", "read_from_end"},
//  "groups": [{"group", "used", "index", "length", "text", "reading"}, ...],
//  "problems": [{"code", "group", "message"}, ...]}
// Index and length are null when not numbers, text and reading null without a frame or for an
// unused group, a problem's group null when it concerns the frame as a whole.
std::string ReadingJson(const FormatReading& reading);

// The groups and problems members of that object, for an object of another kind that carries a
// reading: "\"groups\": [...], \"problems\": [...]".
std::string ReadingMembersJson(const FormatReading& reading);
