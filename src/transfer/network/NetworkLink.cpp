#include "transfer/network/NetworkLink.h"

#include "text/Latin1Text.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/AlreadyOpen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <utility>

namespace {

// A text in the installed language as the 8-bit text a SerialError holds.
std::string L1(const QString& text) {
    return ToLatin1Text(text);
}

} // namespace

NetworkLink::NetworkLink(Handlers handlers, QObject* parent)
    : QObject(parent), m_handlers(std::move(handlers)), m_socket(this) {
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        if (!m_opening)
            ReadSocket();
    });
    connect(&m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) {
        if (m_handlers.handedOver)
            m_handlers.handedOver(static_cast<std::size_t>(bytes));
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { OnLost(); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (!m_opening)
            OnLost();
    });
}

NetworkLink::~NetworkLink() {
    // Closing must not call back into a half-destroyed owner.
    m_socket.disconnect(this);
    Close();
}

void NetworkLink::Open(const NetworkPortName& name, const LineSettings& settings) {
    if (IsOpen())
        throw SerialError(AlreadyOpenMessage(m_address));
    m_address = name.Address();
    m_received.clear();
    m_telnet.reset();
    if (name.protocol == NetworkPortName::Protocol::Rfc2217)
        m_telnet.emplace();
    const QDeadlineTimer deadline(kConnectTime);
    m_opening = true;
    m_socket.connectToHost(FromLatin1Text(name.host), name.port);
    if (!m_socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        const auto error = m_socket.error();
        if (error == QAbstractSocket::ConnectionRefusedError)
            FailOpen(L1(QCoreApplication::translate(
                "NetworkPort",
                "Connection refused. Is the device server on, and the port number right?")));
        if (error == QAbstractSocket::HostNotFoundError)
            FailOpen(L1(QCoreApplication::translate(
                "NetworkPort",
                "there is no host of that name. Is the name of the device server right?")));
        if (error == QAbstractSocket::SocketTimeoutError)
            FailOpen(L1(QCoreApplication::translate(
                            "NetworkPort",
                            "no answer within %1 s. Is the device server on, and reachable from "
                            "this PC?")
                            .arg(kConnectTime / 1000)));
        FailOpen(ToLatin1Text(m_socket.errorString()) + ".");
    }
    // One character at a time must go out at once, not wait for company.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (m_telnet) {
        m_socket.write(ComPortTelnet::Greeting().c_str(),
                       static_cast<qint64>(ComPortTelnet::Greeting().size()));
        SetLine(settings);
        WaitForLine(static_cast<int>(deadline.remainingTime()));
    }
    m_opening = false;
    m_open = true;
    // Data that came with the server's answers is reported like any later arrival.
    if (!m_received.empty() && m_handlers.received)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (IsOpen() && !m_received.empty() && m_handlers.received)
                    m_handlers.received();
            },
            Qt::QueuedConnection);
}

// The server answers the serial option and reports the baud rate it set; data before that would
// reach the far port at the old settings.
void NetworkLink::WaitForLine(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (m_telnet->SerialOption() == ComPortTelnet::Option::Waiting ||
           (m_telnet->SerialOption() == ComPortTelnet::Option::Accepted &&
            !m_telnet->ReportedBaudRate())) {
        if (m_socket.bytesAvailable() == 0 &&
            !m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                FailOpen("the device server closed the connection before it took the line "
                         "settings.");
            FailOpen("the device server did not confirm the line settings within " +
                     std::to_string(kConnectTime / 1000) +
                     " s. Is it a port with RFC 2217 (Telnet) on? For a raw TCP port write "
                     "socket://" +
                     m_address + ".");
        }
        ReadSocket();
    }
    if (m_telnet->SerialOption() == ComPortTelnet::Option::Refused)
        FailOpen("the device server does not take RFC 2217 serial settings on this port. If it "
                 "keeps the line settings itself, write socket://" +
                 m_address + ".");
}

void NetworkLink::FailOpen(const std::string& reason) {
    m_opening = false;
    m_socket.abort();
    throw SerialError(L1(QCoreApplication::translate("NetworkPort", "Cannot connect to %1: %2")
                             .arg(FromLatin1Text(m_address), FromLatin1Text(reason))));
}

void NetworkLink::SetLine(const LineSettings& settings) {
    if (!m_telnet || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    const std::string commands = ComPortTelnet::LineCommands(settings);
    m_socket.write(commands.data(), static_cast<qint64>(commands.size()));
}

void NetworkLink::Close() {
    m_open = false;
    m_received.clear();
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.blockSignals(true);
        m_socket.abort();
        m_socket.blockSignals(false);
    }
}

bool NetworkLink::IsOpen() const {
    return m_open;
}

void NetworkLink::Write(std::string_view data) {
    if (!IsOpen())
        throw SerialError(L1(QCoreApplication::translate(
                                 "NetworkPort", "Cannot send to %1: the connection is not open.")
                                 .arg(FromLatin1Text(m_address))));
    const std::string bytes = m_telnet ? ComPortTelnet::EscapeData(data) : std::string(data);
    if (m_socket.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        throw SerialError(L1(QCoreApplication::translate("SerialPort", "Cannot send to %1: %2.")
                                 .arg(FromLatin1Text(m_address), m_socket.errorString())));
}

std::string NetworkLink::Take() {
    return std::exchange(m_received, {});
}

std::size_t NetworkLink::Unsent() const {
    return static_cast<std::size_t>(m_socket.bytesToWrite());
}

void NetworkLink::ReadSocket() {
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
    }
    if (!m_opening && IsOpen() && !m_received.empty() && m_handlers.received)
        m_handlers.received();
}

void NetworkLink::OnLost() {
    if (!IsOpen())
        return;
    const std::string reason = m_socket.error() == QAbstractSocket::RemoteHostClosedError
                                   ? L1(QCoreApplication::translate(
                                         "NetworkPort", "the device server closed the connection"))
                                   : ToLatin1Text(m_socket.errorString());
    Close();
    if (m_handlers.lost)
        m_handlers.lost(
            L1(QCoreApplication::translate(
                   "NetworkPort", "The connection to %1 was lost (%2). Check the device server and "
                                  "its network, then try again.")
                   .arg(FromLatin1Text(m_address), FromLatin1Text(reason))));
}
