#include "PtyPeer.h"

#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    devicePath_ = name;
    // Raw on both ends: no echo and no line editing, whatever the port under test sets later.
    termios mode{};
    tcgetattr(slave_, &mode);
    cfmakeraw(&mode);
    tcsetattr(slave_, TCSANOW, &mode);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPeer::~PtyPeer() {
    hangUp();
}

void PtyPeer::write(const std::string& characters) {
    std::size_t done = 0;
    while (done < characters.size()) {
        const ssize_t n = ::write(master_, characters.data() + done, characters.size() - done);
        if (n < 0)
            throw std::runtime_error("peer write failed");
        done += static_cast<std::size_t>(n);
    }
}

std::string PtyPeer::readAvailable() {
    std::string got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return got;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

void PtyPeer::startPacedReading(double charactersPerSecond) {
    reading_ = true;
    reader_ = std::thread([this, charactersPerSecond] {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        char buffer[256];
        std::size_t spent = 0; // characters of the line's time already used, read or idle
        while (reading_) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            const auto due = static_cast<std::size_t>(elapsed * charactersPerSecond);
            if (due > spent) {
                const ssize_t n = ::read(master_, buffer, std::min(due - spent, sizeof buffer));
                if (n > 0) {
                    pacedCount_ += static_cast<std::size_t>(n);
                    spent += static_cast<std::size_t>(n);
                } else {
                    spent = due; // an idle line saves no time up for later
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
}

void PtyPeer::stopPacedReading() {
    reading_ = false;
    if (reader_.joinable())
        reader_.join();
}

void PtyPeer::hangUp() {
    stopPacedReading();
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}
