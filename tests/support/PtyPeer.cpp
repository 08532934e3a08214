#include "support/PtyPeer.h"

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

void PtyPeer::hangUp() {
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}
