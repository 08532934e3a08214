#include "support/ProgramSide.h"

#include "DisplayConversation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

ProgramSide::ProgramSide(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    termios t{};
    tcgetattr(m_fd, &t);
    cfmakeraw(&t);
    tcsetattr(m_fd, TCSANOW, &t);
}

ProgramSide::~ProgramSide() {
    Close();
}

void ProgramSide::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ProgramSide::Write(const std::string& text) {
    ASSERT_EQ(::write(m_fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

void ProgramSide::DiscardInput() {
    ASSERT_EQ(tcflush(m_fd, TCIFLUSH), 0) << std::strerror(errno);
}

bool ProgramSide::WaitForInput(std::chrono::milliseconds timeout) {
    pollfd p{m_fd, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(timeout.count())) > 0;
}

std::string ProgramSide::ReadOnce(std::chrono::milliseconds timeout) {
    if (!WaitForInput(timeout))
        return {};
    char buffer[512];
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string ProgramSide::ReadUntil(const std::string& end, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string got;
    while (!EndsWith(got, end)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "waited in vain for " << end << "; received " << got;
            return got;
        }
        got += ReadOnce(std::chrono::milliseconds(20));
    }
    return got;
}

std::string WakeUntil(ProgramSide& side, const std::string& answer) {
    const std::string wake(DisplayWords::kWakeCode);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string got;
    while (got.find(answer) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "no " << answer << " to the wake code; received " << got;
            return got;
        }
        side.Write(wake);
        got += side.ReadOnce(std::chrono::milliseconds(5));
    }
    return got;
}

std::string SendMessage(ProgramSide& side, const std::string& message) {
    std::string after;
    for (std::size_t i = 0; i < message.size(); ++i) {
        side.Write(message.substr(i, 1));
        // "Done" may come in the same read as the last acknowledge.
        const bool last = i + 1 == message.size();
        after +=
            side.ReadUntil(std::string(last ? DisplayWords::kDone : DisplayWords::kAcknowledge));
    }
    return after;
}

std::string Upload(ProgramSide& side, const std::string& message) {
    WakeUntil(side, std::string(DisplayWords::kReady));
    const std::string wake(DisplayWords::kWakeCode);
    side.Write(wake + wake);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return SendMessage(side, message);
}
