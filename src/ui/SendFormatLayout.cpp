#include "SendFormatLayout.h"

namespace {

using K = SendFormatItemKind;

} // namespace

// The progress bar shows no text of its own. The serial port needs no window of its own, so the
// rectangle at 146, 7 (25 x 23) that overlaps the progress bar and Cancel stays empty.
const std::array<SendFormatItem, kSendFormatItemCount> kSendFormatLayout = {{
    {K::PushButton, kStartButton, "&Start", true, 70, 18, 50, 14},
    {K::PushButton, kCancelButton, "Cancel", false, 121, 18, 50, 14},
    {K::PortEntry, kPortEntry, nullptr, false, 7, 19, 49, 65},
    {K::Label, 65535, "Serial Port", false, 7, 7, 33, 8},
    {K::ProgressBar, kProgressBar, nullptr, false, 70, 7, 101, 10},
}};

const std::array<const char*, kFixedPortCount> kFixedPorts = {
    "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10",
};
