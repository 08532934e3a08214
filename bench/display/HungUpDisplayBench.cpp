// The virtual display after the program has closed its port: the kernel reports the hang-up on
// the master until the port is opened again, so a display waiting on the line would spin. For
// 5 s from the hang-up seen, the CPU time of the display's thread as a share of one core. Fails
// when it passes its target.
#include "PtyMaster.h"
#include "VirtualDisplay.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kHungUp = 5s;
constexpr double kCpuTarget = 0.2; // of one core

class CloseListener : public DisplayListener {
public:
    void PortClosed() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_closes;
        m_changed.notify_all();
    }
    void WakeCodeAnswered(const std::string&) override {}
    void FormatReceived(const std::string&) override {}

    bool WaitForClose() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [this] { return m_closes > 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_closes = 0;
};

std::chrono::nanoseconds ThreadCpu(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

} // namespace

int main() {
    PtyMaster pty;
    CloseListener listener;
    VirtualDisplay display(pty.Fd(), DisplayOptions{}, listener);
    std::thread thread([&] { display.Run(); });

    // The program opens the port, writes, and closes it again.
    const int side = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    const bool wrote = side >= 0 && ::write(side, "x", 1) == 1;
    if (side >= 0)
        ::close(side);
    clockid_t cpuClock{};
    const bool measurable = pthread_getcpuclockid(thread.native_handle(), &cpuClock) == 0;
    if (!wrote || !measurable || !listener.WaitForClose()) {
        std::fprintf(stderr, "hung_up_display_bench: the display did not see the port closed\n");
        display.Stop();
        thread.join();
        return 1;
    }

    const auto cpuBefore = ThreadCpu(cpuClock);
    const auto wallBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kHungUp);
    const auto cpu = ThreadCpu(cpuClock) - cpuBefore;
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    display.Stop();
    thread.join();

    const double seconds = std::chrono::duration<double>(wall).count();
    const double cpuMs = std::chrono::duration<double, std::milli>(cpu).count();
    const double share = cpuMs / 1000.0 / seconds;
    std::printf("hung_up_display_bench: %.1f s hung up\n"
                "  display thread's CPU time %.1f ms: %.3f%% of one core (target under %.0f%%)\n",
                seconds, cpuMs, share * 100.0, kCpuTarget * 100.0);
    return share < kCpuTarget ? 0 : 1;
}
