#pragma once

#include "transfer/LineSettings.h"

#include <functional>
#include <memory>
#include <string>

class PortLockFile;
class QObject;
class QSocketNotifier;
struct termios;

// A POSIX terminal device opened for one port, as the serial control and the listening port
// both use it: the port's lock taken first (PortLockFile), the device opened with
// O_NOCTTY|O_NONBLOCK|O_CLOEXEC, flocked and held with TIOCEXCL, its line set in one request
// (TerminalLine) and put back as found at the close. A read notifier tells its owner when the
// driver holds input or the device hung up.
class PosixTerminal {
public:
    enum class Access { ReadWrite, ReadOnly };
    enum class Input { None, Taken, Lost };

    PosixTerminal();
    ~PosixTerminal();
    PosixTerminal(const PosixTerminal&) = delete;
    PosixTerminal& operator=(const PosixTerminal&) = delete;

    // Opens `device` (the port as the program names it: "/dev/ttyS2", "ttyUSB0") at the line.
    // Throws SerialError with the description for the user when it cannot.
    void Open(const std::string& device, const LineSettings& line, Access access);
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    // Sets the open terminal's line; where that fails, `before` comes back. 0, or the system's
    // error.
    int SetLine(const LineSettings& line, const LineSettings& before);

    // Calls `readable` (on the thread of `owner`, whose child the notifier is) whenever the
    // driver holds input or the device hung up, while the terminal is open and watching. A
    // handler that takes everything each time (Take) lets the dispatcher wake it only when more
    // comes (DrainingNotifier).
    enum class Handler { TakesAll, MayLeave };
    void WatchInput(QObject* owner, std::function<void()> readable, Handler handler);
    void SetWatching(bool watching);

    // Takes what the driver holds into `into`, without waiting; Lost where the device is gone
    // (hung up, unplugged), which a read of nothing alone does not tell.
    Input Take(std::string& into);

private:
    bool HungUp() const;

    int m_descriptor = -1;
    std::unique_ptr<PortLockFile> m_lock;
    std::unique_ptr<termios> m_found; // the terminal's settings before the open
    std::unique_ptr<QSocketNotifier> m_readNotifier;
};
