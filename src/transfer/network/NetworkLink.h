#pragma once

#include "coretext/CoreText.h"
#include "transfer/ComPortTelnet.h"
#include "transfer/LineSettings.h"
#include "transfer/NetworkPortName.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A TCP connection to a port on a serial device server, carrying the far port's data both ways:
// raw for socket://, inside Telnet with the RFC 2217 serial options for rfc2217://, where the
// far port's line is set before any data goes. The connection is made on the event loop: Open
// returns at once, the link is open from then on and connecting until the server has taken it
// (and, for rfc2217://, confirmed the line settings); data written meanwhile waits and goes out
// in order once the line is up. What the owner hears, it hears on the thread that owns the link;
// a handler may close the link but must not destroy it.
class NetworkLink final : public QObject {
public:
    struct Handlers {
        std::function<void()> received;              // data waits to be taken
        std::function<void(std::size_t)> handedOver; // bytes went to the system's socket
        // The link is closed already: the connection could not be made ("Cannot connect to
        // ...") or dropped.
        std::function<void(const CoreText& reason)> lost;
        std::function<void()> connected = {}; // the line is up; waiting data has gone out
    };

    explicit NetworkLink(Handlers handlers, QObject* parent = nullptr);
    ~NetworkLink() override;

    // Starts to connect and, for rfc2217://, to set the far port's line. Gives up after
    // kConnectTime, which the lost handler then reports like every other failure to connect.
    // Throws SerialError only when the link is open already.
    void Open(const NetworkPortName& name, const LineSettings& settings);
    // rfc2217://: sets the far port's line; socket://: the server keeps its own.
    void SetLine(const LineSettings& settings);
    // Ends the connection, or the attempt to make it.
    void Close();
    // From Open until Close or a failure, connecting or not.
    bool IsOpen() const { return m_state != State::Closed; }
    bool IsConnecting() const { return m_state == State::Connecting; }

    // Queues the far port's data; while connecting it waits for the line. Throws SerialError
    // when the link is closed.
    void Write(std::string_view data);
    // The data received and not yet taken.
    std::size_t Waiting() const { return m_received.size(); }
    std::string Take();

    const std::string& Address() const { return m_address; }

    static constexpr int kConnectTime = 5000; // milliseconds
    static constexpr qint64 kReadBuffer = 65536;

private:
    enum class State { Closed, Connecting, Open };

    void Connect();
    void OnConnected();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnDisconnected();
    void OnDeadline();
    void ReadSocket();
    void LineUp();
    void FailOpen(const CoreText& reason);
    void FailTelnet(const CoreText& reason);
    // The connection dropped: for the reason given, or the socket's.
    void OnLost(std::optional<CoreText> why = std::nullopt);
    void Abort();

    Handlers m_handlers;
    QTcpSocket m_socket;
    QTimer m_connectSoon; // the connection begins on the loop, never inside Open
    QTimer m_deadline;
    State m_state = State::Closed;
    std::optional<NetworkPortName> m_name;
    LineSettings m_line;
    std::optional<ComPortTelnet> m_telnet; // for rfc2217:// only
    std::string m_address;
    std::string m_held; // written while connecting, as it goes on the connection
    std::string m_received;
};
