#pragma once

#include "format/FormatFields.h"

#include <QString>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Values taken from a frame by pointing at it, each for one field table row.
using PointedValues = std::vector<std::pair<std::size_t, std::string>>;

// What setting pointed values did: whether they were set, and a sentence for the status line.
struct PointingResult {
    bool set;
    QString message;
};

// Sets the values as selecting a box's whole text and typing them would, under the box's typing
// rules: all of them, or none when a rule refuses one (a character the box does not take, or a
// text longer than its maximum, which typing would cut), with the reason.
PointingResult SetPointedValues(FormatFields& format, const PointedValues& values);
