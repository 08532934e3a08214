#include "PtyWait.h"

#include <poll.h>

bool MasterHungUp(int masterFd) {
    pollfd fd{masterFd, POLLIN, 0};
    const timespec now{0, 0};
    return ppoll(&fd, 1, &now, nullptr) > 0 && (fd.revents & (POLLHUP | POLLERR)) != 0;
}

timespec ToTimespec(std::chrono::nanoseconds d) {
    if (d < std::chrono::nanoseconds::zero())
        d = std::chrono::nanoseconds::zero();
    return {static_cast<time_t>(d.count() / 1'000'000'000),
            static_cast<long>(d.count() % 1'000'000'000)};
}
