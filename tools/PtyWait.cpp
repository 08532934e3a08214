#include "PtyWait.h"

#include "StopPipe.h"

#include <cerrno>
#include <poll.h>
#include <system_error>

bool MasterHungUp(int masterFd) {
    pollfd fd{masterFd, POLLIN, 0};
    const timespec now{0, 0};
    return ppoll(&fd, 1, &now, nullptr) > 0 && (fd.revents & (POLLHUP | POLLERR)) != 0;
}

std::optional<short> WaitOnLine(int masterFd, const StopPipe& stop, const timespec* timeout) {
    pollfd fds[2] = {{masterFd, POLLIN, 0}, {stop.ReadFd(), POLLIN, 0}};
    if (ppoll(fds, 2, timeout, nullptr) < 0) {
        if (errno == EINTR)
            return 0;
        throw std::system_error(errno, std::generic_category(), "Cannot wait on the line");
    }
    if (fds[1].revents != 0)
        return std::nullopt;
    return fds[0].revents;
}

timespec ToTimespec(std::chrono::nanoseconds d) {
    if (d < std::chrono::nanoseconds::zero())
        d = std::chrono::nanoseconds::zero();
    return {static_cast<time_t>(d.count() / 1'000'000'000),
            static_cast<long>(d.count() % 1'000'000'000)};
}
