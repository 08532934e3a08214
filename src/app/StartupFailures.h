#pragma once

#include <QtGlobal>

// The texts of the two start-up failures (string resources 103 and 100).
inline constexpr char kSocketsInitFailed[] =
    QT_TRANSLATE_NOOP("CPelorinApp", "Windows sockets initialization failed.");
// Two blanks after the first full stop belong to the text.
inline constexpr char kOleInitFailed[] = QT_TRANSLATE_NOOP(
    "CPelorinApp",
    "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
