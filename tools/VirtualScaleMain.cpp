#include "DeviceProgram.h"
#include "ScaleOptions.h"
#include "VirtualScale.h"

#include <iostream>
#include <string>

namespace {

// Tells the person at the terminal what the scale is doing.
class ConsoleListener : public ScaleListener {
public:
    void ReaderOpened() override { Say("Port opened by a reader; sending frames."); }
    void ReaderClosed() override { Say("Port closed by the reader; waiting for the next one."); }

private:
    static void Say(const char* text) { std::cout << text << std::endl; }
};

} // namespace

int main(int argc, char** argv) {
    return RunDeviceProgram<VirtualScale, ConsoleListener>(
        "pelorin-virtual-scale", argc, argv, ParseScaleOptions, kScaleHelp,
        [](const std::string& path, const ScaleOptions& options) {
            std::cout << "Virtual scale on " << path << "\n"
                      << "Open this path to listen to it (" << options.rate
                      << " frames a second at " << options.baud << " baud)." << std::endl;
        });
}
