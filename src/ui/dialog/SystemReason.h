#pragma once

#include <QString>

// The system's words for a failure, ready to stand inside a sentence of ours that ends with its
// own full stop: Windows ends its texts with one and a line end, Linux with neither.
QString SystemReason(const QString& words);
