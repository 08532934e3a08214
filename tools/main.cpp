#include "DisplayOptions.h"
#include "FormatReport.h"
#include "PtyMaster.h"
#include "SignalStop.h"
#include "VirtualDisplay.h"

#include <exception>
#include <iostream>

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
    const ParsedDisplayOptions parsed =
        ParseDisplayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = AnswerHelpOrError(parsed, kDisplayHelp))
        return *status;
    try {
        PtyMaster pty;
        ConsoleListener listener;
        VirtualDisplay display(pty.Fd(), parsed.options, listener);
        const StopOnSignals stopper(display);
        std::cout << "Virtual MV481 display on " << pty.SlavePath() << "\n"
                  << "Type this path into the port entry of the Send Format dialog." << std::endl;
        display.Run();
    } catch (const std::exception& e) {
        std::cerr << "mv481-virtual-display: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
