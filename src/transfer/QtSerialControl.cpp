#include "transfer/QtSerialControl.h"

#include "transfer/OpenFailure.h"
#include "transfer/PortDevice.h"
#include "transfer/TtyDriver.h"

#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// The system's wording of an error, which may be translated into the user's language: decoded
// from the locale's encoding as Qt decodes its own error texts, then kept as 8-bit text.
std::string systemReason(int errorNumber) {
    return latin1(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

std::string upToNul(const char* data, std::size_t size) {
    const void* nul = std::memchr(data, '\0', size);
    return std::string(data, nul ? static_cast<const char*>(nul) - data : size);
}

QSerialPort::Parity qtParity(LineSettings::Parity parity) {
    switch (parity) {
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    case LineSettings::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits qtStopBits(LineSettings::StopBits stopBits) {
    switch (stopBits) {
    case LineSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    case LineSettings::StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

// Qt reports a lock held by another program, a device held exclusively and a device the user
// may not open all as PermissionError (with texts that go stale); only the device's own access
// rights tell the first two from the last.
bool accessDenied(const std::string& path) {
#if defined(Q_OS_UNIX)
    return ::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    (void)path;
    return false;
#endif
}

// Qt takes the port's lock before it opens the device, so a missing device whose lock another
// process holds comes back as PermissionError; the device itself settles it.
bool deviceMissing(const std::string& path) {
#if defined(Q_OS_UNIX)
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
#else
    (void)path;
    return false;
#endif
}

std::string owningGroup(const std::string& path) {
#if defined(Q_OS_UNIX)
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        if (const group* owner = ::getgrgid(status.st_gid))
            return owner->gr_name;
#else
    (void)path;
#endif
    return "dialout";
}

} // namespace

std::size_t QtSerialControl::PortLine::driverQueue() const {
    return port_.isOpen() ? driverOutputQueue(static_cast<int>(port_.handle())) : 0;
}

QtSerialControl::QtSerialControl(QObject* parent)
    : QObject(parent), device_(portDeviceForNumber(1)), port_(this), line_(port_),
      transmitQueue_(line_), sendTimer_(this) {
    sendTimer_.setSingleShot(true);
    sendTimer_.setTimerType(Qt::PreciseTimer);
    connect(&sendTimer_, &QTimer::timeout, this, [this] { watchTransmit(Noticed::FromLoop); });
    connect(&port_, &QSerialPort::bytesWritten, this,
            [this](qint64 characters) { onBytesWritten(characters); });
    connect(&port_, &QSerialPort::readyRead, this, [this] { watchReceive(Noticed::FromLoop); });
    connect(&port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { onErrorOccurred(error); });
}

QtSerialControl::~QtSerialControl() {
    // Closing must not call back into a half-destroyed object.
    port_.disconnect(this);
    sendTimer_.disconnect(this);
    close();
}

void QtSerialControl::setPortNumber(std::int16_t number) {
    if (port_.isOpen())
        throw SerialError("Close " + device_ + " before choosing another port.");
    device_ = portDeviceForNumber(number);
}

void QtSerialControl::setPortName(const std::string& name) {
    if (port_.isOpen())
        throw SerialError("Close " + device_ + " before choosing another port.");
    if (name.empty())
        throw SerialError("No port name was given.");
    device_ = name;
}

void QtSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = parseLineSettings(settings);
    // QSerialPort on Linux accepts 1.5 stop bits and quietly sends 1; refuse it instead.
    if (kThisPortSystem == PortSystem::Linux &&
        parsed.stopBits == LineSettings::StopBits::OneAndHalf)
        throw SerialError("Cannot use the line settings \"" + settings +
                          "\": serial ports on this system offer 1 or 2 stop bits, not 1.5.");
    const LineSettings previous = std::exchange(lineSettings_, parsed);
    if (!port_.isOpen())
        return;
    if (!port_.setBaudRate(parsed.baudRate) || !port_.setParity(qtParity(parsed.parity)) ||
        !port_.setDataBits(static_cast<QSerialPort::DataBits>(parsed.dataBits)) ||
        !port_.setStopBits(qtStopBits(parsed.stopBits))) {
        const std::string reason = latin1(port_.errorString());
        lineSettings_ = previous;
        applyLineSettings();
        throw SerialError("Cannot use the line settings \"" + settings + "\" on " + device_ + ": " +
                          reason + ".");
    }
    transmitQueue_.setCharactersPerSecond(parsed.charactersPerSecond());
}

void QtSerialControl::applyLineSettings() {
    // On a closed port these only record the values; open() applies them and reports a failure.
    port_.setBaudRate(lineSettings_.baudRate);
    port_.setParity(qtParity(lineSettings_.parity));
    port_.setDataBits(static_cast<QSerialPort::DataBits>(lineSettings_.dataBits));
    port_.setStopBits(qtStopBits(lineSettings_.stopBits));
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

void QtSerialControl::setSendThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The send threshold cannot be negative (" + std::to_string(characters) +
                          ").");
    sendThreshold_ = characters;
    transmitQueue_.setThreshold(port_.isOpen() ? sendThreshold_ : 0);
    if (port_.isOpen())
        watchTransmit(Noticed::InCall);
}

void QtSerialControl::setReceiveThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The receive threshold cannot be negative (" +
                          std::to_string(characters) + ").");
    receiveThreshold_ = characters;
    if (port_.isOpen())
        watchReceive(Noticed::InCall);
}

void QtSerialControl::setOpen(bool open) {
    if (open)
        this->open();
    else
        close();
}

void QtSerialControl::open() {
    if (port_.isOpen())
        throw SerialError(device_ + " is already open.");
    lostReason_.clear();
    port_.setPortName(QString::fromLatin1(device_.data(), static_cast<qsizetype>(device_.size())));
    applyLineSettings();
    if (!port_.open(QIODevice::ReadWrite))
        failOpen();
    requestLowLatency(static_cast<int>(port_.handle()));
    transmitQueue_.clear();
    transmitQueue_.setCharactersPerSecond(lineSettings_.charactersPerSecond());
    transmitQueue_.setThreshold(sendThreshold_);
    // Characters that came before the open are reported like any later arrival.
    if (port_.bytesAvailable() > 0)
        watchReceive(Noticed::InCall);
}

void QtSerialControl::failOpen() {
    const std::string path = portDevicePath(device_);
    OpenFailure kind = OpenFailure::Other;
    std::string reason;
    // error() is reliable here; errorString() is only the fallback for the rarer kinds.
    const QSerialPort::SerialPortError error =
        deviceMissing(path) ? QSerialPort::DeviceNotFoundError : port_.error();
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        kind = OpenFailure::Missing;
        reason = systemReason(ENOENT);
        break;
    case QSerialPort::PermissionError:
        if (accessDenied(path)) {
            kind = OpenFailure::NoPermission;
            reason = systemReason(EACCES);
        } else {
            kind = OpenFailure::Busy;
            reason = systemReason(EBUSY);
        }
        break;
    default:
        reason = latin1(port_.errorString());
        break;
    }
    port_.clearError();
    throw SerialError(openFailureDescription(kind, device_, reason, owningGroup(path)));
}

void QtSerialControl::close() {
    sendTimer_.stop();
    pendingEvents_.clear();
    if (port_.isOpen())
        port_.close();
    transmitQueue_.clear();
    transmitQueue_.setThreshold(0);
}

bool QtSerialControl::isOpen() const {
    return port_.isOpen();
}

void QtSerialControl::requireOpen(const char* action) const {
    if (port_.isOpen())
        return;
    if (!lostReason_.empty())
        throw SerialError(std::string("Cannot ") + action + " " + device_ + ": " + lostReason_);
    throw SerialError(std::string("Cannot ") + action + " " + device_ + ": the port is not open.");
}

void QtSerialControl::writeText(const std::string& text) {
    requireOpen("send to");
    const std::string characters = upToNul(text.data(), text.size());
    if (characters.empty())
        return;
    const std::size_t direct = writeToDriver(characters.data(), characters.size());
    transmitQueue_.buffered(direct);
    transmitQueue_.handedOver(direct);
    if (direct < characters.size()) {
        const qint64 accepted = port_.write(characters.data() + direct,
                                            static_cast<qint64>(characters.size() - direct));
        if (accepted < 0)
            throw SerialError("Cannot send to " + device_ + ": " + latin1(port_.errorString()) +
                              ".");
        transmitQueue_.buffered(static_cast<std::size_t>(accepted));
    }
    watchTransmit(Noticed::InCall);
}

std::size_t QtSerialControl::writeToDriver(const char* data, std::size_t size) {
#if defined(Q_OS_UNIX)
    // QSerialPort would hand the text to the driver only on its next pass through the event
    // loop, after whatever else waits there (a repaint, say); while its own buffer is empty the
    // driver can take the text now without overtaking anything. What the driver refuses, and
    // any failure, is left to QSerialPort, which reports a failed write as it always does.
    if (port_.bytesToWrite() > 0)
        return 0;
    const ssize_t written = ::write(static_cast<int>(port_.handle()), data, size);
    return written > 0 ? static_cast<std::size_t>(written) : 0;
#else
    (void)data;
    (void)size;
    return 0;
#endif
}

std::string QtSerialControl::readText() {
    requireOpen("read from");
    const QByteArray waiting = port_.readAll();
    readByHandler_ += static_cast<std::size_t>(waiting.size());
    return upToNul(waiting.constData(), static_cast<std::size_t>(waiting.size()));
}

std::int16_t QtSerialControl::eventCode() const {
    return eventCode_;
}

void QtSerialControl::setEventHandler(EventHandler handler) {
    handler_ = std::move(handler);
}

void QtSerialControl::onBytesWritten(qint64 characters) {
    transmitQueue_.handedOver(static_cast<std::size_t>(characters));
    watchTransmit(Noticed::FromLoop);
}

void QtSerialControl::onErrorOccurred(QSerialPort::SerialPortError error) {
    // On a hang-up Qt 6.4 keeps reporting ReadError from a descriptor that polls ready for ever;
    // the first report closes the port so that one lost device cannot spin the event loop.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) || !port_.isOpen())
        return;
    lostReason_ = "the connection was lost (the device hung up or was unplugged); check the "
                  "cable and open the port again.";
    close();
}

void QtSerialControl::watchTransmit(Noticed noticed) {
    if (transmitQueue_.crossedBelow())
        post(kSendEvent, noticed);
    const auto wait = transmitQueue_.timeToCrossing();
    if (!wait) {
        sendTimer_.stop();
        return;
    }
    // Wake when the projected fall is due; never earlier than the next millisecond.
    sendTimer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait),
                              std::chrono::milliseconds(1)));
}

void QtSerialControl::watchReceive(Noticed noticed) {
    if (stillHolds(kReceiveEvent))
        post(kReceiveEvent, noticed);
}

bool QtSerialControl::stillHolds(std::int16_t code) const {
    if (!port_.isOpen())
        return false;
    if (code == kSendEvent)
        return sendThreshold_ > 0;
    return receiveThreshold_ > 0 && port_.bytesAvailable() >= receiveThreshold_;
}

void QtSerialControl::post(std::int16_t code, Noticed noticed) {
    if (std::find(pendingEvents_.begin(), pendingEvents_.end(), code) == pendingEvents_.end())
        pendingEvents_.push_back(code);
    // Straight from the loop with no handler running, a pass through the loop would only add
    // its own delay before the reaction.
    if (noticed == Noticed::FromLoop && !delivering_)
        deliverNext();
    else
        scheduleDelivery();
}

void QtSerialControl::scheduleDelivery() {
    if (deliveryScheduled_ || delivering_)
        return;
    deliveryScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            deliveryScheduled_ = false;
            deliverNext();
        },
        Qt::QueuedConnection);
}

void QtSerialControl::deliverNext() {
    // A nested event loop inside the handler must not start another event.
    if (delivering_)
        return;
    while (!pendingEvents_.empty()) {
        const std::int16_t code = pendingEvents_.front();
        pendingEvents_.pop_front();
        // The condition may have passed meanwhile (text already read, threshold set to 0).
        if (!stillHolds(code))
            continue;
        runHandler(code);
        break;
    }
    if (!pendingEvents_.empty())
        scheduleDelivery();
}

void QtSerialControl::runHandler(std::int16_t code) {
    eventCode_ = code;
    delivering_ = true;
    readByHandler_ = 0;
    const qint64 waitingBefore = port_.isOpen() ? port_.bytesAvailable() : 0;
    const EventHandler handler = handler_; // the handler may replace itself
    try {
        if (handler)
            handler();
    } catch (...) {
        // A failure ends this event's handling only; it must not unwind through Qt's loop.
    }
    delivering_ = false;
    // QSerialPort does not announce input that comes while its own readyRead is still being
    // handled (a handler called from it that runs a loop of its own); look for such input here.
    if (port_.isOpen() &&
        port_.bytesAvailable() + static_cast<qint64>(readByHandler_) > waitingBefore)
        watchReceive(Noticed::InCall);
}
