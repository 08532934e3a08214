#include "StopPipe.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

StopPipe::StopPipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot create the stop pipe");
    m_read = fds[0];
    m_write = fds[1];
}

StopPipe::~StopPipe() {
    ::close(m_read);
    ::close(m_write);
}

void StopPipe::Request() {
    const char wake = 1;
    // A full pipe already holds a stop request.
    [[maybe_unused]] const ssize_t written = ::write(m_write, &wake, 1);
}

bool StopPipe::Wait(const timespec* timeout) const {
    pollfd fd{m_read, POLLIN, 0};
    return ppoll(&fd, 1, timeout, nullptr) > 0;
}
