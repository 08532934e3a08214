#include "SignalStop.h"

#include <atomic>
#include <csignal>

namespace {

// Lock-free, so the signal handler may read it.
std::atomic<Stoppable*> stopTarget{nullptr};

extern "C" void StopOnSignal(int) {
    if (Stoppable* target = stopTarget.load())
        target->Stop();
}

} // namespace

StopOnSignals::StopOnSignals(Stoppable& target) {
    stopTarget = &target;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
}

StopOnSignals::~StopOnSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    stopTarget = nullptr;
}
