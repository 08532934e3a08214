#pragma once

#include <chrono>
#include <thread>

// Waits until the monotonic clock, which Qt's timers run on, stands 300 ms past a whole second.
// A coarse timer of a few seconds started there rounds its end down to that whole second, up to
// 5 % early, so a test that starts its timeout there shows such a timer every time.
inline void WaitUntilJustPastASecond() {
    using namespace std::chrono;
    const auto now = steady_clock::now().time_since_epoch();
    const auto intoSecond = duration_cast<milliseconds>(now - duration_cast<seconds>(now));
    const auto wait = (milliseconds(1300) - intoSecond) % milliseconds(1000);
    std::this_thread::sleep_for(wait);
}
