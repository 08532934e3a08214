#include "support/PtyPeer.h"

#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer() {
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_devicePath = name;
    m_portPath = std::make_unique<UniquePortPath>(m_devicePath);
    // Raw on both ends: no echo and no line editing, whatever the port under test sets later.
    termios mode{};
    tcgetattr(m_slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(m_slave, TCSANOW, &mode);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // A program the test starts must not hold the peer's side open: its hang-up would not come.
    for (const int fd : {m_master, m_slave})
        fcntl(fd, F_SETFD, FD_CLOEXEC);
}

PtyPeer::~PtyPeer() {
    HangUp();
}

void PtyPeer::Write(const std::string& characters) {
    std::size_t done = 0;
    while (done < characters.size()) {
        const ssize_t n = ::write(m_master, characters.data() + done, characters.size() - done);
        if (n < 0)
            throw std::runtime_error("peer write failed");
        done += static_cast<std::size_t>(n);
    }
}

std::string PtyPeer::ReadAvailable() {
    std::string got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return got;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

void PtyPeer::HangUp() {
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}
