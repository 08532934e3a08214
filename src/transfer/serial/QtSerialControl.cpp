#include "transfer/serial/QtSerialControl.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AlreadyOpen.h"
#include "transfer/serial/PortLost.h"
#include "transfer/serial/QtLineSettings.h"
#include "transfer/serial/QtOpenFailure.h"

#include <QCoreApplication>

#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// A failure's description in the installed language, as the 8-bit text a SerialError holds.
std::string Described(const QString& text) {
    return ToLatin1Text(text);
}

std::string UpToNul(const char* data, std::size_t size) {
    const void* nul = std::memchr(data, '\0', size);
    return std::string(data, nul ? static_cast<const char*>(nul) - data : size);
}

} // namespace

std::size_t QtSerialControl::PortLine::DriverQueue() const {
    return m_port.isOpen() ? DriverOutputQueue(static_cast<int>(m_port.handle())) : 0;
}

QtSerialControl::QtSerialControl(QObject* parent, SerialFlagsAccess serialFlags)
    : QObject(parent), m_port(this), m_line(m_port), m_lowLatency(std::move(serialFlags)),
      m_events(this, m_line,
               {[this] { return m_port.isOpen(); },
                [this] {
                    return m_port.isOpen() ? static_cast<std::size_t>(m_port.bytesAvailable())
                                           : std::size_t{0};
                }},
               [this](const std::function<void()>& runHandler) { AroundHandler(runHandler); }) {
    connect(&m_port, &QSerialPort::bytesWritten, this,
            [this](qint64 characters) { OnBytesWritten(characters); });
    connect(&m_port, &QSerialPort::readyRead, this,
            [this] { m_events.WatchReceive(Noticed::FromLoop); });
    connect(&m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { OnErrorOccurred(error); });
}

QtSerialControl::~QtSerialControl() {
    // Closing must not call back into a half-destroyed object.
    m_port.disconnect(this);
    m_lostHandler = {};
    Close();
}

void QtSerialControl::setPortNumber(std::int16_t number) {
    m_events.setPortNumber(number);
}

void QtSerialControl::SetPortName(const std::string& name) {
    m_events.SetPortName(name);
}

void QtSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = ParseLineSettings(settings);
    // QSerialPort on Linux accepts 1.5 stop bits and quietly sends 1; refuse it instead.
    if (kThisPortSystem == PortSystem::Linux &&
        parsed.stopBits == LineSettings::StopBits::OneAndHalf)
        throw SerialError(Described(
            QCoreApplication::translate("SerialPort",
                                        "Cannot use the line settings \"%1\": serial ports "
                                        "on this system offer 1 or 2 "
                                        "stop bits, not 1.5.")
                .arg(FromLatin1Text(settings))));
    const LineSettings previous = std::exchange(m_lineSettings, parsed);
    if (!m_port.isOpen())
        return;
    if (!SetPortLine(m_port, parsed)) {
        const std::string reason = ToLatin1Text(m_port.errorString());
        m_lineSettings = previous;
        ApplyLineSettings();
        throw SerialError(
            Described(QCoreApplication::translate("SerialPort",
                                                  "Cannot use the line settings \"%1\" on %2: %3.")
                          .arg(FromLatin1Text(settings), FromLatin1Text(m_events.Device()),
                               FromLatin1Text(reason))));
    }
    m_events.Transmit().SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void QtSerialControl::ApplyLineSettings() {
    // On a closed port these only record the values; Open() applies them and reports a failure.
    SetPortLine(m_port, m_lineSettings);
}

void QtSerialControl::setSendThreshold(std::int16_t characters) {
    m_events.setSendThreshold(characters);
}

void QtSerialControl::setReceiveThreshold(std::int16_t characters) {
    m_events.setReceiveThreshold(characters);
}

void QtSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void QtSerialControl::Open() {
    if (m_port.isOpen())
        throw SerialError(AlreadyOpenMessage(m_events.Device()));
    m_events.Opening();
    // QSerialPort would look for "sub/port" in /dev.
    m_port.setPortName(FromLatin1Text(PortDevicePath(m_events.Device())));
    ApplyLineSettings();
    if (!m_port.open(QIODevice::ReadWrite))
        FailOpen();
    m_lowLatency.Request(static_cast<int>(m_port.handle()));
    m_events.Opened(m_lineSettings.CharactersPerSecond());
    // Characters that came before the open are reported like any later arrival.
    if (m_port.bytesAvailable() > 0)
        m_events.WatchReceive(Noticed::InCall);
}

void QtSerialControl::FailOpen() {
    throw SerialError(DescribeFailedOpen(m_port, m_events.Device()));
}

void QtSerialControl::Close() {
    if (m_port.isOpen()) {
        m_lowLatency.Restore(static_cast<int>(m_port.handle()));
        m_port.close();
    }
    m_events.Closed();
}

bool QtSerialControl::isOpen() const {
    return m_port.isOpen();
}

void QtSerialControl::writeText(const std::string& text) {
    m_events.RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot send to %1: %2"));
    const std::string characters = UpToNul(text.data(), text.size());
    if (characters.empty())
        return;
    const std::size_t direct = WriteToDriver(characters.data(), characters.size());
    TransmitQueue& queue = m_events.Transmit();
    queue.Written(direct);
    if (direct < characters.size()) {
        const qint64 accepted = m_port.write(characters.data() + direct,
                                             static_cast<qint64>(characters.size() - direct));
        if (accepted < 0)
            throw SerialError(
                Described(QCoreApplication::translate("SerialPort", "Cannot send to %1: %2.")
                              .arg(FromLatin1Text(m_events.Device()), m_port.errorString())));
        queue.Buffered(static_cast<std::size_t>(accepted));
    }
    m_events.WatchTransmit(Noticed::InCall);
}

std::size_t QtSerialControl::WriteToDriver(const char* data, std::size_t size) {
#if defined(Q_OS_UNIX)
    // QSerialPort would hand the text to the driver only on its next pass through the event
    // loop, after whatever else waits there (a repaint, say); while its own buffer is empty the
    // driver can take the text now without overtaking anything. What the driver refuses, and
    // any failure, is left to QSerialPort, which reports a failed write as it always does.
    if (m_port.bytesToWrite() > 0)
        return 0;
    const ssize_t written = ::write(static_cast<int>(m_port.handle()), data, size);
    return written > 0 ? static_cast<std::size_t>(written) : 0;
#else
    (void)data;
    (void)size;
    return 0;
#endif
}

std::string QtSerialControl::readText() {
    m_events.RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot read from %1: %2"));
    const QByteArray waiting = m_port.readAll();
    m_readByHandler += static_cast<std::size_t>(waiting.size());
    return UpToNul(waiting.constData(), static_cast<std::size_t>(waiting.size()));
}

std::int16_t QtSerialControl::eventCode() const {
    return m_events.eventCode();
}

void QtSerialControl::SetEventHandler(EventHandler handler) {
    m_events.SetEventHandler(std::move(handler));
}

void QtSerialControl::OnBytesWritten(qint64 characters) {
    m_events.Transmit().HandedOver(static_cast<std::size_t>(characters));
    m_events.WatchTransmit(Noticed::FromLoop);
}

void QtSerialControl::OnErrorOccurred(QSerialPort::SerialPortError error) {
    // On a hang-up Qt 6.4 keeps reporting ReadError from a descriptor that polls ready for ever;
    // the first report closes the port so that one lost device cannot spin the event loop.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) ||
        !m_port.isOpen())
        return;
    m_events.Lost();
    Close();
    if (m_lostHandler)
        m_lostHandler(ControlLostMessage(m_events.Device()));
}

void QtSerialControl::AroundHandler(const std::function<void()>& runHandler) {
    m_readByHandler = 0;
    const qint64 waitingBefore = m_port.isOpen() ? m_port.bytesAvailable() : 0;
    runHandler();
    // QSerialPort does not announce input that comes while its own readyRead is still being
    // handled (a handler called from it that runs a loop of its own); look for such input here.
    if (m_port.isOpen() &&
        m_port.bytesAvailable() + static_cast<qint64>(m_readByHandler) > waitingBefore)
        m_events.WatchReceive(Noticed::InCall);
}
