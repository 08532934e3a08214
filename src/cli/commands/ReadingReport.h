#pragma once

#include "reading/FormatReading.h"

#include <string>

// A reading for people, in UTF-8: the frame as a ruler of positions over characters (controls by
// name, a space as a middle dot), a table of the groups with their positions, picked characters
// and readings, then the problems one a line with their codes.
std::string ReadingReport(const FormatReading& reading);
