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
    m_fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        Fail("Cannot open a pseudo-terminal");
    char name[128];
    if (grantpt(m_fd) != 0 || unlockpt(m_fd) != 0 || ptsname_r(m_fd, name, sizeof name) != 0) {
        const int saved = errno;
        ::close(m_fd);
        errno = saved;
        Fail("Cannot prepare the pseudo-terminal");
    }
    m_slavePath = name;
}

PtyMaster::~PtyMaster() {
    ::close(m_fd);
}
