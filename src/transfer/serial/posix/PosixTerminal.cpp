#include "transfer/serial/posix/PosixTerminal.h"

#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/posix/DeviceFileFacts.h"
#include "transfer/serial/posix/DrainingNotifier.h"
#include "transfer/serial/posix/PortLockFile.h"
#include "transfer/serial/posix/PortLockRefusal.h"
#include "transfer/serial/posix/PosixOpenFailure.h"
#include "transfer/serial/posix/TerminalLine.h"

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

[[noreturn]] void FailOpen(int errorNumber, const std::string& device) {
    throw SerialError(DescribePosixOpenFailure(errorNumber, device));
}

} // namespace

PosixTerminal::PosixTerminal() = default;

PosixTerminal::~PosixTerminal() {
    Close();
}

void PosixTerminal::Open(const std::string& device, const LineSettings& line, Access access) {
    const std::string path = PortDevicePath(device);
    // The lock before the device: opening a device can already disturb whoever holds it.
    // Whatever fails after this removes the lock again with `lock`.
    PortLockFile::Refusal refusal;
    std::unique_ptr<PortLockFile> lock = PortLockFile::Take(path, refusal);
    if (!lock) {
        // A missing device whose lock is refused is still missing: the device settles it.
        if (DeviceMissing(path))
            FailOpen(ENOENT, device);
        throw SerialError(PortLockRefusalText(refusal, device));
    }
    const int mode = access == Access::ReadWrite ? O_RDWR : O_RDONLY;
    const int descriptor = ::open(path.c_str(), mode | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        FailOpen(errno, device);
    // Some programs (picocom) lock the device itself instead of writing a lock file.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        FailOpen(EBUSY, device);
    }
    // Other opens of the device are refused while this one lasts (root's are not); a driver
    // without it still works.
    ::ioctl(descriptor, TIOCEXCL);
    auto found = std::make_unique<termios>();
    if (::tcgetattr(descriptor, found.get()) != 0 ||
        !ApplyTerminalLine(descriptor, TerminalLine(*found, line), line.baudRate)) {
        const int error = errno;
        ::ioctl(descriptor, TIOCNXCL);
        ::close(descriptor);
        FailOpen(error, device);
    }
    m_descriptor = descriptor;
    m_found = std::move(found);
    m_lock = std::move(lock);
}

void PosixTerminal::Close() {
    m_readNotifier.reset(); // before the descriptor it watches
    if (m_descriptor < 0)
        return;
    // The terminal as it was found, as Qt Serial Port leaves it; the next ordinary user's open
    // would fail while the exclusive hold lasted.
    ::tcsetattr(m_descriptor, TCSANOW, m_found.get());
    ::ioctl(m_descriptor, TIOCNXCL);
    ::close(m_descriptor);
    m_descriptor = -1;
    m_found.reset();
    m_lock.reset();
}

int PosixTerminal::SetLine(const LineSettings& line, const LineSettings& before) {
    termios current{};
    if (::tcgetattr(m_descriptor, &current) != 0)
        return errno;
    if (ApplyTerminalLine(m_descriptor, TerminalLine(current, line), line.baudRate))
        return 0;
    const int error = errno;
    // Whatever of the new settings took, the old ones come back.
    ApplyTerminalLine(m_descriptor, TerminalLine(current, before), before.baudRate);
    return error;
}

void PosixTerminal::WatchInput(QObject* owner, std::function<void()> readable, Handler handler) {
    if (handler == Handler::TakesAll) {
        m_readNotifier =
            MakeDrainingNotifier(m_descriptor, QSocketNotifier::Read, owner, std::move(readable));
        return;
    }
    m_readNotifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read, owner);
    QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, m_readNotifier.get(),
                     std::move(readable));
}

void PosixTerminal::SetWatching(bool watching) {
    if (m_readNotifier)
        m_readNotifier->setEnabled(watching);
}

PosixTerminal::Input PosixTerminal::Take(std::string& into) {
    char buffer[4096];
    bool took = false;
    for (;;) {
        const ssize_t n = ::read(m_descriptor, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            took = true;
            if (static_cast<std::size_t>(n) < sizeof buffer)
                break; // a short read took all there was
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A read that never waits gives 0 when nothing is there, and a hung-up device gives 0
        // for ever while the notifier keeps firing: only the device's state tells them apart.
        // Any other error is a device gone.
        if (n < 0 || (!took && HungUp()))
            return Input::Lost;
        break;
    }
    return took ? Input::Taken : Input::None;
}

bool PosixTerminal::HungUp() const {
    pollfd watched{m_descriptor, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL));
}
