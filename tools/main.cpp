#include "DeviceProgram.h"
#include "DisplayOptions.h"
#include "FormatReport.h"
#include "VirtualDisplay.h"

#include <iostream>
#include <string>

namespace {

// Tells the person at the terminal what the display is doing.
class ConsoleListener : public DisplayListener {
public:
    void PortClosed() override { Say("Port closed by the program; waiting for the next upload."); }
    void WakeCodeAnswered(const std::string& answer) override {
        Say("Wake code received; answered " + VisibleText(answer) + ".");
    }
    void FormatReceived(const std::string& message) override {
        Say("Format received (" + std::to_string(message.size()) + " characters), answered " +
            "\"Done\":\n" + FormatReport(message));
    }

private:
    static void Say(const std::string& text) { std::cout << text << std::endl; }
};

} // namespace

int main(int argc, char** argv) {
    return RunDeviceProgram<VirtualDisplay, ConsoleListener>(
        "mv481-virtual-display", argc, argv, ParseDisplayOptions, kDisplayHelp,
        [](const std::string& path, const DisplayOptions&) {
            std::cout << "Virtual MV481 display on " << path << "\n"
                      << "Type this path into the port entry of the Send Format dialog."
                      << std::endl;
        });
}
