#pragma once

#include "format/FormatFields.h"

#include <functional>

class QWidget;

// Gives each value's control a tool tip that says what the value holds, and marks the boxes of
// the values that the format's own problems concern: a tint, and the problems' sentences in the
// tool tip. The accessible description says the same, after the value's name. Marks only inform;
// nothing is refused. control finds a row's control by number.
void MarkValueBoxes(const FormatFields& values, const std::function<QWidget*(int)>& control);
