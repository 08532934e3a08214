#pragma once

// The texts of the two start-up failures (string resources 103 and 100).
inline constexpr char kSocketsInitFailed[] = "Windows sockets initialization failed.";
// Two blanks after the first full stop belong to the text.
inline constexpr char kOleInitFailed[] =
    "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";
