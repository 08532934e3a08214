#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// A real ser2net on 127.0.0.1 for the lifetime of the object, started with a configuration file
// of its own that puts each serial device behind a TCP port of its own, free on this machine
// when it was chosen. The constructor returns once ser2net listens on every port.
class Ser2netRun {
public:
    enum class Protocol { Rfc2217, Raw };

    struct Line {
        std::string device;
        std::string settings = "19200n81"; // the line ser2net sets when it opens the device
        // A new connection takes the port from one ser2net still holds, as when a client
        // reconnects at once (ser2net would otherwise refuse it until it has seen the close).
        bool newConnectionWins = false;
    };

    Ser2netRun(Protocol protocol, const std::vector<Line>& lines);
    ~Ser2netRun();
    Ser2netRun(const Ser2netRun&) = delete;
    Ser2netRun& operator=(const Ser2netRun&) = delete;

    std::uint16_t Port(std::size_t line) const { return m_ports.at(line); }
    // "rfc2217://127.0.0.1:PORT" or "socket://127.0.0.1:PORT".
    std::string Url(std::size_t line) const;
    // Ends the server at once: every connection drops.
    void Kill();

private:
    // Starts ser2net on ports chosen afresh; false where it did not listen on them within 5 s.
    bool Start(const std::vector<Line>& lines);

    Protocol m_protocol;
    std::string m_folder;
    std::vector<std::uint16_t> m_ports;
    pid_t m_pid = -1;
};

// Different TCP ports of 127.0.0.1 that nothing listens on at the moment they are chosen.
std::vector<std::uint16_t> FreeLocalPorts(std::size_t count);
