#pragma once

#include "transfer/ComPortTelnet.h"
#include "transfer/LineSettings.h"
#include "transfer/NetworkPortName.h"

#include <QObject>
#include <QTcpSocket>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A TCP connection to a port on a serial device server, carrying the far port's data both ways:
// raw for socket://, inside Telnet with the RFC 2217 serial options for rfc2217://, where the
// far port's line is set before any data goes. What the owner hears, it hears on the thread that
// owns the link; a handler may close the link but must not destroy it.
class NetworkLink final : public QObject {
public:
    struct Handlers {
        std::function<void()> received;                      // data waits to be taken
        std::function<void(std::size_t)> handedOver;         // bytes went to the system's socket
        std::function<void(const std::string& reason)> lost; // the link is closed already
    };

    explicit NetworkLink(Handlers handlers, QObject* parent = nullptr);
    ~NetworkLink() override;

    // Connects and, for rfc2217://, sets the far port's line and waits for the server to confirm
    // it; blocks for kConnectTime at most. Throws SerialError with a message for the user.
    void Open(const NetworkPortName& name, const LineSettings& settings);
    // rfc2217://: sets the far port's line; socket://: the server keeps its own.
    void SetLine(const LineSettings& settings);
    void Close();
    bool IsOpen() const;

    // Queues the far port's data. Throws SerialError when the link is closed.
    void Write(std::string_view data);
    // The data received and not yet taken.
    std::size_t Waiting() const { return m_received.size(); }
    std::string Take();
    // What the system's socket has not taken yet, in bytes on the connection.
    std::size_t Unsent() const;

    const std::string& Address() const { return m_address; }

    static constexpr int kConnectTime = 5000; // milliseconds

private:
    void ReadSocket();
    void WaitForLine(int milliseconds);
    [[noreturn]] void FailOpen(const std::string& reason);
    void OnLost();

    Handlers m_handlers;
    QTcpSocket m_socket;
    std::optional<ComPortTelnet> m_telnet; // for rfc2217:// only
    std::string m_address;
    std::string m_received;
    bool m_open = false;
    bool m_opening = false;
};
