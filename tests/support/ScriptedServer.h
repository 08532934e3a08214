#pragma once

#include <cstdint>
#include <string>

// A TCP server on 127.0.0.1, on a free port, for the lifetime of the object, that says only what
// the test tells it: with nothing told, a device server that takes the connection and never
// answers. The kernel takes connections on its own; the server's side of the latest one is
// taken when the test first asks about it. Nothing blocks.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t Port() const { return m_port; }

    // Everything the client of the connection sent so far.
    const std::string& Received();
    // Whether a client is connected and has not closed its side.
    bool ClientConnected();
    // Sends to the connected client; false when there is none.
    bool Send(const std::string& bytes);
    // Closes the server's side of the connection.
    void Hang();

private:
    void Take();

    int m_listener = -1;
    int m_client = -1;
    bool m_clientClosed = false;
    std::uint16_t m_port = 0;
    std::string m_received;
};
