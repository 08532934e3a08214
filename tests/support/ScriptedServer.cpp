#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

ScriptedServer::ScriptedServer() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(m_listener, 8) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    Hang();
    ::close(m_listener);
}

// The latest connection replaces any before it; what arrived on it is read.
void ScriptedServer::Take() {
    for (;;) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
            break;
        Hang();
        m_client = client;
        m_clientClosed = false;
        m_received.clear();
    }
    if (m_client < 0 || m_clientClosed)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(m_client, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_received.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            m_clientClosed = true;
        if (got == 0 || errno != EINTR)
            break;
    }
}

const std::string& ScriptedServer::Received() {
    Take();
    return m_received;
}

bool ScriptedServer::ClientConnected() {
    Take();
    return m_client >= 0 && !m_clientClosed;
}

bool ScriptedServer::Send(const std::string& bytes) {
    Take();
    return m_client >= 0 && ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                static_cast<ssize_t>(bytes.size());
}

void ScriptedServer::Hang() {
    if (m_client >= 0)
        ::close(m_client);
    m_client = -1;
}
