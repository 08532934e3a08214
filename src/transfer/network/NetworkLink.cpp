#include "transfer/network/NetworkLink.h"

#include "text/Latin1Text.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/SerialTexts.h"

#include <utility>

namespace {

// What Qt says went wrong with the socket, in the user's language.
CoreText SocketReason(const QTcpSocket& socket) {
    return Utf8Literal(socket.errorString().toStdString());
}

} // namespace

NetworkLink::NetworkLink(Handlers handlers, QObject* parent)
    : QObject(parent), m_handlers(std::move(handlers)), m_socket(this) {
    // What the socket takes from the system waits for the loop: a server that floods the
    // connection must find it full, not have it grow.
    m_socket.setReadBufferSize(kReadBuffer);
    connect(&m_socket, &QTcpSocket::connected, this, [this] { OnConnected(); });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { ReadSocket(); });
    connect(&m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) {
        // What goes while connecting is the server's negotiation, not the far port's data.
        if (m_state == State::Open && m_handlers.handedOver)
            m_handlers.handedOver(static_cast<std::size_t>(bytes));
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { OnDisconnected(); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { OnSocketError(error); });
    m_connectSoon.setSingleShot(true);
    m_connectSoon.setInterval(0);
    connect(&m_connectSoon, &QTimer::timeout, this, [this] { Connect(); });
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kConnectTime);
    connect(&m_deadline, &QTimer::timeout, this, [this] { OnDeadline(); });
}

NetworkLink::~NetworkLink() {
    // Closing must not call back into a half-destroyed owner.
    m_socket.disconnect(this);
    Close();
}

void NetworkLink::Open(const NetworkPortName& name, const LineSettings& settings) {
    if (IsOpen())
        throw SerialError(AlreadyOpenText(m_address));
    m_name = name;
    m_address = name.Address();
    m_line = settings;
    m_held.clear();
    m_received.clear();
    m_telnet.reset();
    if (name.protocol == NetworkPortName::Protocol::Rfc2217)
        m_telnet.emplace();
    m_state = State::Connecting;
    m_deadline.start();
    // A refusal on this machine can come inside connectToHost itself; from the loop it reaches
    // the owner after the call that opened, as every other failure to connect does.
    m_connectSoon.start();
}

void NetworkLink::Connect() {
    if (m_state == State::Connecting)
        m_socket.connectToHost(FromLatin1Text(m_name->host), m_name->port);
}

void NetworkLink::OnConnected() {
    if (m_state != State::Connecting)
        return;
    // One character at a time must go out at once, not wait for company.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!m_telnet) {
        LineUp();
        return;
    }
    // The server answers the serial option and reports the baud rate it set; data before that
    // would reach the far port at the old settings.
    const std::string opening = ComPortTelnet::Greeting() + m_telnet->AskLine(m_line);
    m_socket.write(opening.data(), static_cast<qint64>(opening.size()));
}

void NetworkLink::OnSocketError(QAbstractSocket::SocketError error) {
    if (m_state == State::Open) {
        OnLost();
        return;
    }
    if (m_state != State::Connecting)
        return;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        FailOpen(PELORIN_TEXT(
            "NetworkPort",
            "Connection refused. Is the device server on, and the port number right?"));
        return;
    case QAbstractSocket::HostNotFoundError:
        FailOpen(PELORIN_TEXT(
            "NetworkPort",
            "there is no host of that name. Is the name of the device server right?"));
        return;
    case QAbstractSocket::RemoteHostClosedError:
        OnDisconnected();
        return;
    default:
        FailOpen(CoreText::Joined("%1.", {SocketReason(m_socket)}));
    }
}

void NetworkLink::OnDisconnected() {
    if (m_state == State::Open)
        OnLost();
    else if (m_state == State::Connecting)
        FailOpen(PELORIN_TEXT("NetworkPort", "the device server closed the connection before it "
                                             "took the line settings."));
}

void NetworkLink::OnDeadline() {
    if (m_state != State::Connecting)
        return;
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        FailOpen(CoreText(PELORIN_TEXT("NetworkPort",
                                       "no answer within %1 s. Is the device server on, and "
                                       "reachable from this PC?"),
                          {Literal(std::to_string(kConnectTime / 1000))}));
    else
        FailOpen(CoreText(PELORIN_TEXT("NetworkPort",
                                       "the device server did not confirm the line settings "
                                       "within %1 s. Is it a port with RFC 2217 (Telnet) on? For "
                                       "a raw TCP port write socket://%2."),
                          {Literal(std::to_string(kConnectTime / 1000)), Literal(m_address)}));
}

void NetworkLink::FailOpen(const CoreText& reason) {
    Abort();
    if (m_handlers.lost)
        m_handlers.lost(CoreText(PELORIN_TEXT("NetworkPort", "Cannot connect to %1: %2"),
                                 {Literal(m_address), reason}));
}

// The line is up: what was written meanwhile goes first, then what came with the server's
// answers is reported like any later arrival.
void NetworkLink::LineUp() {
    m_state = State::Open;
    m_deadline.stop();
    if (!m_held.empty()) {
        m_socket.write(m_held.data(), static_cast<qint64>(m_held.size()));
        m_held.clear();
    }
    if (m_handlers.connected)
        m_handlers.connected();
    if (IsOpen() && !m_received.empty() && m_handlers.received)
        m_handlers.received();
}

void NetworkLink::SetLine(const LineSettings& settings) {
    m_line = settings;
    // Before the connection is made, the settings go with the greeting.
    if (!m_telnet || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    const std::string commands = m_telnet->AskLine(settings);
    m_socket.write(commands.data(), static_cast<qint64>(commands.size()));
}

void NetworkLink::Close() {
    Abort();
}

void NetworkLink::Abort() {
    m_state = State::Closed;
    m_connectSoon.stop();
    m_deadline.stop();
    m_held.clear();
    m_received.clear();
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.blockSignals(true);
        m_socket.abort();
        m_socket.blockSignals(false);
    }
}

void NetworkLink::Write(std::string_view data) {
    if (!IsOpen())
        throw SerialError(
            CoreText(PELORIN_TEXT("NetworkPort", "Cannot send to %1: the connection is not open."),
                     {Literal(m_address)}));
    const std::string bytes = m_telnet ? ComPortTelnet::EscapeData(data) : std::string(data);
    if (m_state == State::Connecting) {
        m_held += bytes;
        return;
    }
    if (m_socket.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        throw SerialError(CannotSendText(m_address, SocketReason(m_socket)));
}

std::string NetworkLink::Take() {
    return std::exchange(m_received, {});
}

void NetworkLink::ReadSocket() {
    if (!IsOpen())
        return;
    const QByteArray bytes = m_socket.readAll();
    if (bytes.isEmpty())
        return;
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!m_telnet) {
        m_received.append(view);
    } else {
        std::string replies;
        m_received += m_telnet->Receive(view, replies);
        if (!replies.empty())
            m_socket.write(replies.data(), static_cast<qint64>(replies.size()));
        if (m_telnet->Failure()) {
            FailTelnet(*m_telnet->Failure());
            return;
        }
    }
    if (m_state == State::Connecting && m_telnet) {
        if (m_telnet->SerialOption() == ComPortTelnet::Option::Refused)
            FailOpen(CoreText(PELORIN_TEXT("NetworkPort",
                                           "the device server does not take RFC 2217 serial "
                                           "settings on this port. If it keeps the line settings "
                                           "itself, write socket://%1."),
                              {Literal(m_address)}));
        else if (m_telnet->LineConfirmed())
            LineUp();
        return;
    }
    if (!m_received.empty() && m_handlers.received)
        m_handlers.received();
}

// The server broke the serial option's rules: while connecting the line never comes up, once
// up the connection is lost.
void NetworkLink::FailTelnet(const CoreText& reason) {
    if (m_state == State::Connecting)
        FailOpen(reason);
    else
        OnLost(reason.Finished(CoreText::Finish::WithoutFinalStop));
}

void NetworkLink::OnLost(std::optional<CoreText> why) {
    const CoreText reason =
        why ? *why
        : m_socket.error() == QAbstractSocket::RemoteHostClosedError
            ? CoreText(PELORIN_TEXT("NetworkPort", "the device server closed the connection"))
            : SocketReason(m_socket);
    Close();
    if (m_handlers.lost)
        m_handlers.lost(CoreText(PELORIN_TEXT("NetworkPort",
                                              "The connection to %1 was lost (%2). Check the "
                                              "device server and its network, then try again."),
                                 {Literal(m_address), reason}));
}
