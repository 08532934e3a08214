#pragma once

#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A listening socket bound to a name in the file system, closed with the test: a file name that
// is no file.
class BoundSocket {
public:
    explicit BoundSocket(const std::filesystem::path& path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        m_bound = m_fd >= 0 &&
                  ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_fd, 1) == 0;
    }
    ~BoundSocket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};
