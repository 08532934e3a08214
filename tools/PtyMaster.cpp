#include "PtyMaster.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

PtyMaster::PtyMaster() {
    fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        Fail("Cannot open a pseudo-terminal");
    char name[128];
    if (grantpt(fd_) != 0 || unlockpt(fd_) != 0 || ptsname_r(fd_, name, sizeof name) != 0) {
        const int saved = errno;
        ::close(fd_);
        errno = saved;
        Fail("Cannot prepare the pseudo-terminal");
    }
    slavePath_ = name;
}

PtyMaster::~PtyMaster() {
    ::close(fd_);
}
