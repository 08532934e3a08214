#pragma once

#include "coretext/CoreText.h"

#include <QString>

// A text of the core in the installed language: its source translated in its context, its
// parts filled in, literal parts (8-bit text) as they stand.
QString Translated(const CoreText& text);

// A string marked with PELORIN_NOOP (a label, a word of a table) in the installed language.
QString Translated(const char* context, const char* source);
