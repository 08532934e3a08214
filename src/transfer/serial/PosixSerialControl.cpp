#include "transfer/serial/PosixSerialControl.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AlreadyOpen.h"
#include "transfer/serial/DeviceFileFacts.h"
#include "transfer/serial/DrainingNotifier.h"
#include "transfer/serial/OpenFailureDescription.h"
#include "transfer/serial/PortLockFile.h"
#include "transfer/serial/PortLockRefusal.h"
#include "transfer/serial/PortLost.h"
#include "transfer/serial/PosixOpenFailure.h"
#include "transfer/serial/TerminalLine.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <utility>

namespace {

// A failure's description in the installed language, as the 8-bit text a SerialError holds.
std::string Described(const QString& text) {
    return ToLatin1Text(text);
}

std::string UpToNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// Errors of a write to a device that has gone: the read side notices and reports the loss.
bool GoneError(int errorNumber) {
    return errorNumber == EIO || errorNumber == ENXIO || errorNumber == ENODEV ||
           errorNumber == EPIPE;
}

bool WouldWait(int errorNumber) {
    return errorNumber == EAGAIN || errorNumber == EWOULDBLOCK;
}

ssize_t WriteOnce(int descriptor, const char* data, std::size_t size) {
    ssize_t written;
    do
        written = ::write(descriptor, data, size);
    while (written < 0 && errno == EINTR);
    return written;
}

} // namespace

std::size_t PosixSerialControl::PortLine::DriverQueue() const {
    return m_descriptor >= 0 ? DriverOutputQueue(m_descriptor) : 0;
}

PosixSerialControl::PosixSerialControl(QObject* parent, SerialFlagsAccess serialFlags)
    : QObject(parent), m_line(m_descriptor), m_lowLatency(std::move(serialFlags)),
      m_events(this, m_line,
               {[this] { return m_descriptor >= 0; }, [this] { return m_received.size(); }}) {}

PosixSerialControl::~PosixSerialControl() {
    m_lostHandler = {};
    Close();
}

void PosixSerialControl::setPortNumber(std::int16_t number) {
    m_events.setPortNumber(number);
}

void PosixSerialControl::SetPortName(const std::string& name) {
    m_events.SetPortName(name);
}

void PosixSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = ParseLineSettings(settings);
    // A terminal has no 1.5 stop bits; Qt Serial Port would quietly send 1.
    if (parsed.stopBits == LineSettings::StopBits::OneAndHalf)
        throw SerialError(Described(
            QCoreApplication::translate("SerialPort",
                                        "Cannot use the line settings \"%1\": serial ports "
                                        "on this system offer 1 or 2 "
                                        "stop bits, not 1.5.")
                .arg(FromLatin1Text(settings))));
    if (m_descriptor < 0) {
        m_lineSettings = parsed; // the open applies them and reports a failure
        return;
    }
    termios current{};
    const bool read = ::tcgetattr(m_descriptor, &current) == 0;
    if (!read || !ApplyTerminalLine(m_descriptor, TerminalLine(current, parsed), parsed.baudRate)) {
        const int error = errno;
        if (read) // whatever of the new settings took, the old ones come back
            ApplyTerminalLine(m_descriptor, TerminalLine(current, m_lineSettings),
                              m_lineSettings.baudRate);
        throw SerialError(
            Described(QCoreApplication::translate("SerialPort",
                                                  "Cannot use the line settings \"%1\" on %2: %3.")
                          .arg(FromLatin1Text(settings), FromLatin1Text(m_events.Device()),
                               FromLatin1Text(SystemReason(error)))));
    }
    m_lineSettings = parsed;
    m_events.Transmit().SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void PosixSerialControl::setSendThreshold(std::int16_t characters) {
    m_events.setSendThreshold(characters);
}

void PosixSerialControl::setReceiveThreshold(std::int16_t characters) {
    m_events.setReceiveThreshold(characters);
}

void PosixSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void PosixSerialControl::Open() {
    if (m_descriptor >= 0)
        throw SerialError(AlreadyOpenMessage(m_events.Device()));
    m_events.Opening();
    const std::string path = PortDevicePath(m_events.Device());
    // The lock before the device: opening a device can already disturb whoever holds it.
    // Whatever fails after this removes the lock again with `lock`.
    PortLockFile::Refusal refusal;
    std::unique_ptr<PortLockFile> lock = PortLockFile::Take(path, refusal);
    if (!lock) {
        // A missing device whose lock is refused is still missing: the device settles it.
        if (DeviceMissing(path))
            FailOpen(ENOENT);
        throw SerialError(PortLockRefusalText(refusal, m_events.Device()));
    }
    const int descriptor = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        FailOpen(errno);
    // Some programs (picocom) lock the device itself instead of writing a lock file.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        FailOpen(EBUSY);
    }
    // Other opens of the device are refused while this one lasts (root's are not); a driver
    // without it still works.
    ::ioctl(descriptor, TIOCEXCL);
    auto found = std::make_unique<termios>();
    if (::tcgetattr(descriptor, found.get()) != 0 ||
        !ApplyTerminalLine(descriptor, TerminalLine(*found, m_lineSettings),
                           m_lineSettings.baudRate)) {
        const int error = errno;
        ::ioctl(descriptor, TIOCNXCL);
        ::close(descriptor);
        FailOpen(error);
    }
    m_descriptor = descriptor;
    m_found = std::move(found);
    m_lock = std::move(lock);
    m_readNotifier = MakeDrainingNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, [this] { OnReadable(); });
    m_lowLatency.Request(descriptor);
    m_events.Opened(m_lineSettings.CharactersPerSecond());
}

void PosixSerialControl::FailOpen(int errorNumber) {
    throw SerialError(DescribePosixOpenFailure(errorNumber, m_events.Device()));
}

void PosixSerialControl::Close() {
    if (m_descriptor >= 0) {
        // The notifiers go before the descriptor they watch.
        m_readNotifier.reset();
        m_writeNotifier.reset();
        m_lowLatency.Restore(m_descriptor);
        // The terminal as it was found, as Qt Serial Port leaves it.
        ::tcsetattr(m_descriptor, TCSANOW, m_found.get());
        ::ioctl(m_descriptor, TIOCNXCL);
        ::close(m_descriptor);
        m_descriptor = -1;
        m_found.reset();
        m_lock.reset();
    }
    m_received.clear();
    m_unsent.clear();
    m_events.Closed();
}

bool PosixSerialControl::isOpen() const {
    return m_descriptor >= 0;
}

void PosixSerialControl::writeText(const std::string& text) {
    m_events.RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot send to %1: %2"));
    const std::string characters = UpToNul(text);
    if (characters.empty())
        return;
    std::size_t direct = 0;
    // Behind characters still waiting nothing may overtake them.
    if (m_unsent.empty()) {
        const ssize_t written = WriteOnce(m_descriptor, characters.data(), characters.size());
        if (written > 0)
            direct = static_cast<std::size_t>(written);
        else if (const int error = errno; written < 0 && !WouldWait(error) && !GoneError(error))
            throw SerialError(Described(
                QCoreApplication::translate("SerialPort", "Cannot send to %1: %2.")
                    .arg(FromLatin1Text(m_events.Device()), FromLatin1Text(SystemReason(error)))));
    }
    TransmitQueue& queue = m_events.Transmit();
    queue.Written(direct);
    if (direct < characters.size()) {
        m_unsent.append(characters, direct, std::string::npos);
        queue.Buffered(characters.size() - direct);
        if (!m_writeNotifier) {
            m_writeNotifier = MakeDrainingNotifier(m_descriptor, QSocketNotifier::Write, this);
            connect(m_writeNotifier.get(), &QSocketNotifier::activated, this,
                    [this] { OnWritable(); });
        } else {
            m_writeNotifier->setEnabled(true);
        }
    }
    m_events.WatchTransmit(Noticed::InCall);
}

void PosixSerialControl::OnWritable() {
    const ssize_t written = WriteOnce(m_descriptor, m_unsent.data(), m_unsent.size());
    if (written < 0) {
        if (!WouldWait(errno))
            LoseDevice();
        return;
    }
    const auto handedOver = static_cast<std::size_t>(written);
    m_unsent.erase(0, handedOver);
    if (m_unsent.empty())
        m_writeNotifier->setEnabled(false);
    m_events.Transmit().HandedOver(handedOver);
    m_events.WatchTransmit(Noticed::FromLoop);
}

std::string PosixSerialControl::readText() {
    m_events.RequireOpen(QT_TRANSLATE_NOOP("SerialPort", "Cannot read from %1: %2"));
    return UpToNul(std::exchange(m_received, std::string()));
}

std::int16_t PosixSerialControl::eventCode() const {
    return m_events.eventCode();
}

void PosixSerialControl::SetEventHandler(EventHandler handler) {
    m_events.SetEventHandler(std::move(handler));
}

void PosixSerialControl::OnReadable() {
    char buffer[4096];
    bool took = false;
    for (;;) {
        const ssize_t n = ::read(m_descriptor, buffer, sizeof buffer);
        if (n > 0) {
            m_received.append(buffer, static_cast<std::size_t>(n));
            took = true;
            if (static_cast<std::size_t>(n) < sizeof buffer)
                break; // a short read took all there was
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && WouldWait(errno))
            break;
        // A read that never waits gives 0 when nothing is there, and a hung-up device gives 0
        // for ever while the notifier keeps firing: only the device's state tells them apart.
        // Any other error is a device gone.
        if (n < 0 || (!took && HungUp())) {
            LoseDevice();
            return;
        }
        break;
    }
    if (took)
        m_events.WatchReceive(Noticed::FromLoop);
}

bool PosixSerialControl::HungUp() const {
    pollfd watched{m_descriptor, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void PosixSerialControl::LoseDevice() {
    if (m_descriptor < 0)
        return;
    m_events.Lost();
    Close();
    if (m_lostHandler)
        m_lostHandler(ControlLostMessage(m_events.Device()));
}
