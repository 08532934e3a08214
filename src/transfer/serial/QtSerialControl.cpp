#include "transfer/serial/QtSerialControl.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/QtLineSettings.h"
#include "transfer/serial/QtOpenFailure.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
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
    : QObject(parent), m_device(PortDeviceForNumber(1)), m_port(this), m_line(m_port),
      m_transmitQueue(m_line), m_sendTimer(this), m_lowLatency(std::move(serialFlags)),
      m_events([this](std::int16_t code) { return StillHolds(code); },
               [this](std::int16_t code) { RunHandler(code); },
               [this](std::function<void()> task) {
                   QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
               }) {
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, [this] { WatchTransmit(Noticed::FromLoop); });
    connect(&m_port, &QSerialPort::bytesWritten, this,
            [this](qint64 characters) { OnBytesWritten(characters); });
    connect(&m_port, &QSerialPort::readyRead, this, [this] { WatchReceive(Noticed::FromLoop); });
    connect(&m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { OnErrorOccurred(error); });
}

QtSerialControl::~QtSerialControl() {
    // Closing must not call back into a half-destroyed object.
    m_port.disconnect(this);
    m_sendTimer.disconnect(this);
    Close();
}

void QtSerialControl::setPortNumber(std::int16_t number) {
    if (m_port.isOpen())
        throw SerialError(Described(
            QCoreApplication::translate("SerialPort", "Close %1 before choosing another port.")
                .arg(FromLatin1Text(m_device))));
    m_device = PortDeviceForNumber(number);
}

void QtSerialControl::SetPortName(const std::string& name) {
    if (m_port.isOpen())
        throw SerialError(Described(
            QCoreApplication::translate("SerialPort", "Close %1 before choosing another port.")
                .arg(FromLatin1Text(m_device))));
    if (name.empty())
        throw SerialError(
            Described(QCoreApplication::translate("SerialPort", "No port name was given.")));
    m_device = name;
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
        throw SerialError(Described(
            QCoreApplication::translate("SerialPort",
                                        "Cannot use the line settings \"%1\" on %2: %3.")
                .arg(FromLatin1Text(settings), FromLatin1Text(m_device), FromLatin1Text(reason))));
    }
    m_transmitQueue.SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void QtSerialControl::ApplyLineSettings() {
    // On a closed port these only record the values; Open() applies them and reports a failure.
    SetPortLine(m_port, m_lineSettings);
}

void QtSerialControl::setSendThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The send threshold cannot be negative (" + std::to_string(characters) +
                          ").");
    m_sendThreshold = characters;
    m_transmitQueue.SetThreshold(m_port.isOpen() ? m_sendThreshold : 0);
    if (m_port.isOpen())
        WatchTransmit(Noticed::InCall);
}

void QtSerialControl::setReceiveThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The receive threshold cannot be negative (" +
                          std::to_string(characters) + ").");
    m_receiveThreshold = characters;
    if (m_port.isOpen())
        WatchReceive(Noticed::InCall);
}

void QtSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void QtSerialControl::Open() {
    if (m_port.isOpen())
        throw SerialError(m_device + " is already open.");
    m_lostReason.clear();
    // QSerialPort would look for "sub/port" in /dev.
    m_port.setPortName(FromLatin1Text(PortDevicePath(m_device)));
    ApplyLineSettings();
    if (!m_port.open(QIODevice::ReadWrite))
        FailOpen();
    m_lowLatency.Request(static_cast<int>(m_port.handle()));
    m_transmitQueue.Clear();
    m_transmitQueue.SetCharactersPerSecond(m_lineSettings.CharactersPerSecond());
    m_transmitQueue.SetThreshold(m_sendThreshold);
    // Characters that came before the open are reported like any later arrival.
    if (m_port.bytesAvailable() > 0)
        WatchReceive(Noticed::InCall);
}

void QtSerialControl::FailOpen() {
    throw SerialError(DescribeFailedOpen(m_port, m_device));
}

void QtSerialControl::Close() {
    m_sendTimer.stop();
    m_events.Clear();
    if (m_port.isOpen()) {
        m_lowLatency.Restore(static_cast<int>(m_port.handle()));
        m_port.close();
    }
    m_transmitQueue.Clear();
    m_transmitQueue.SetThreshold(0);
}

bool QtSerialControl::isOpen() const {
    return m_port.isOpen();
}

void QtSerialControl::RequireOpen(const char* sentence) const {
    if (m_port.isOpen())
        return;
    if (!m_lostReason.empty())
        throw SerialError(
            Described(QCoreApplication::translate("SerialPort", sentence)
                          .arg(FromLatin1Text(m_device), FromLatin1Text(m_lostReason))));
    throw SerialError(
        Described(QCoreApplication::translate("SerialPort", sentence)
                      .arg(FromLatin1Text(m_device),
                           QCoreApplication::translate("SerialPort", "the port is not open."))));
}

void QtSerialControl::writeText(const std::string& text) {
    RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot send to %1: %2"));
    const std::string characters = UpToNul(text.data(), text.size());
    if (characters.empty())
        return;
    const std::size_t direct = WriteToDriver(characters.data(), characters.size());
    m_transmitQueue.Buffered(direct);
    m_transmitQueue.HandedOver(direct);
    if (direct < characters.size()) {
        const qint64 accepted = m_port.write(characters.data() + direct,
                                             static_cast<qint64>(characters.size() - direct));
        if (accepted < 0)
            throw SerialError(
                Described(QCoreApplication::translate("SerialPort", "Cannot send to %1: %2.")
                              .arg(FromLatin1Text(m_device), m_port.errorString())));
        m_transmitQueue.Buffered(static_cast<std::size_t>(accepted));
    }
    WatchTransmit(Noticed::InCall);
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
    RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot read from %1: %2"));
    const QByteArray waiting = m_port.readAll();
    m_readByHandler += static_cast<std::size_t>(waiting.size());
    return UpToNul(waiting.constData(), static_cast<std::size_t>(waiting.size()));
}

std::int16_t QtSerialControl::eventCode() const {
    return m_eventCode;
}

void QtSerialControl::SetEventHandler(EventHandler handler) {
    m_handler = std::move(handler);
}

void QtSerialControl::OnBytesWritten(qint64 characters) {
    m_transmitQueue.HandedOver(static_cast<std::size_t>(characters));
    WatchTransmit(Noticed::FromLoop);
}

void QtSerialControl::OnErrorOccurred(QSerialPort::SerialPortError error) {
    // On a hang-up Qt 6.4 keeps reporting ReadError from a descriptor that polls ready for ever;
    // the first report closes the port so that one lost device cannot spin the event loop.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) ||
        !m_port.isOpen())
        return;
    m_lostReason = Described(
        QCoreApplication::translate("SerialPort", "the connection was lost (the device hung up or "
                                                  "was unplugged); check the cable and "
                                                  "open the port again."));
    Close();
}

void QtSerialControl::WatchTransmit(Noticed noticed) {
    if (m_transmitQueue.CrossedBelow())
        m_events.Post(kSendEvent, noticed);
    const auto wait = m_transmitQueue.TimeToCrossing();
    if (!wait) {
        m_sendTimer.stop();
        return;
    }
    // Wake when the projected fall is due; never earlier than the next millisecond.
    m_sendTimer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait),
                               std::chrono::milliseconds(1)));
}

void QtSerialControl::WatchReceive(Noticed noticed) {
    if (StillHolds(kReceiveEvent))
        m_events.Post(kReceiveEvent, noticed);
}

bool QtSerialControl::StillHolds(std::int16_t code) const {
    if (!m_port.isOpen())
        return false;
    if (code == kSendEvent)
        return m_sendThreshold > 0;
    return m_receiveThreshold > 0 && m_port.bytesAvailable() >= m_receiveThreshold;
}

void QtSerialControl::RunHandler(std::int16_t code) {
    m_eventCode = code;
    m_readByHandler = 0;
    const qint64 waitingBefore = m_port.isOpen() ? m_port.bytesAvailable() : 0;
    const EventHandler handler = m_handler; // the handler may replace itself
    try {
        if (handler)
            handler();
    } catch (...) {
        // A failure ends this event's handling only; it must not unwind through Qt's loop.
    }
    // QSerialPort does not announce input that comes while its own readyRead is still being
    // handled (a handler called from it that runs a loop of its own); look for such input here.
    if (m_port.isOpen() &&
        m_port.bytesAvailable() + static_cast<qint64>(m_readByHandler) > waitingBefore)
        WatchReceive(Noticed::InCall);
}
