#pragma once

#include <cstdint>
#include <string>

// A port on a serial device server (Ethernet to serial), as a port entry takes it:
// "rfc2217://HOST:PORT", a Telnet connection with the RFC 2217 serial options, over which the
// program sets the far port's line; or "socket://HOST:PORT", a plain TCP connection to a port whose
// line the server keeps. HOST is a name, an IPv4 address of four numbers, or an IPv6 address in
// brackets; what the system's resolver would read as another address (1.2.3, 0x7f000001, an IPv4
// address in brackets) is refused. Only the host typed is ever contacted.
struct NetworkPortName {
    enum class Protocol { Rfc2217, Socket };

    Protocol protocol = Protocol::Socket;
    std::string host; // an IPv6 address without its brackets
    std::uint16_t port = 0;

    // "HOST:PORT" ("[::1]:4001" for an IPv6 address), as messages name the server.
    std::string Address() const;
};

// Whether the text names a network port: it begins with "rfc2217://" or "socket://" (either case).
bool IsNetworkPortName(const std::string& text);

// Reads a network port's name. Throws SerialError saying what is wrong and how to write it.
NetworkPortName ParseNetworkPortName(const std::string& text);
