#pragma once

#include <string>

// One reading of the virtual scale.
struct ScaleReading {
    long long weight = 0; // in thousandths of the unit
    char status = ' ';    // 'O' over capacity, 'Z' centre of zero, ' ' neither
    char mode = 'G';      // 'G' gross, 'N' net, 'T' tare
    bool motion = false;
    std::string unit = "kg"; // 1 to 3 characters
};

constexpr std::size_t kScaleFrameLength = 20;

// The standard 20-character continuous frame: LF, status, range '1', mode, motion ('M' or a
// space), a reserved space, the weight right-aligned in ten characters with three decimals and
// its minus sign, the unit left-aligned in three, CR. A weight that does not fit in ten
// characters is sent as ten dashes, as instruments do on an error.
std::string BuildScaleFrame(const ScaleReading& reading);
