#include "PtyMaster.h"
#include "ScaleOptions.h"
#include "SignalStop.h"
#include "VirtualScale.h"

#include <exception>
#include <iostream>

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
    const ParsedScaleOptions parsed =
        ParseScaleOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = AnswerHelpOrError(parsed, kScaleHelp))
        return *status;
    try {
        PtyMaster pty;
        ConsoleListener listener;
        VirtualScale scale(pty.Fd(), parsed.options, listener);
        const StopOnSignals stopper(scale);
        std::cout << "Virtual scale on " << pty.SlavePath() << "\n"
                  << "Open this path to listen to it (" << parsed.options.rate
                  << " frames a second at " << parsed.options.baud << " baud)." << std::endl;
        scale.Run();
    } catch (const std::exception& e) {
        std::cerr << "pelorin-virtual-scale: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
