#include "SendFormatLayout.h"

const std::array<const char*, kFixedPortCount> kFixedPorts = {
    "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10",
};
