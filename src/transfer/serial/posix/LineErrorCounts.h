#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The driver's running counts of received characters that came with a framing or a parity error
// (TIOCGICOUNT on Linux). Qt Serial Port in Qt 6 reports neither; real UARTs and the common USB
// adapters count both, whatever the port's error policy. Ptys and other systems count nothing.
struct LineErrorCounts {
    std::uint64_t framing = 0;
    std::uint64_t parity = 0;
};

// Reads the counts of an open descriptor; nothing where the driver keeps none.
using LineErrorCounter = std::function<std::optional<LineErrorCounts>(int descriptor)>;

std::optional<LineErrorCounts> DriverLineErrorCounts(int descriptor);
