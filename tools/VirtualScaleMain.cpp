#include "PtyMaster.h"
#include "ScaleOptions.h"
#include "VirtualScale.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>

namespace {

// Lock-free, so the signal handler may read it.
std::atomic<VirtualScale*> runningScale{nullptr};

extern "C" void StopOnSignal(int) {
    if (VirtualScale* scale = runningScale.load())
        scale->Stop();
}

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
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n\n" << kScaleHelp;
        return 2;
    }
    if (parsed.showHelp) {
        std::cout << kScaleHelp;
        return 0;
    }
    try {
        PtyMaster pty;
        ConsoleListener listener;
        VirtualScale scale(pty.fd(), parsed.options, listener);
        runningScale = &scale;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        std::cout << "Virtual scale on " << pty.slavePath() << "\n"
                  << "Open this path to listen to it (" << parsed.options.rate
                  << " frames a second at " << parsed.options.baud << " baud)." << std::endl;
        scale.Run();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        runningScale = nullptr;
    } catch (const std::exception& e) {
        std::cerr << "pelorin-virtual-scale: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
