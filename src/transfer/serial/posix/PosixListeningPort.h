#pragma once

#include "transfer/LineSettings.h"
#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"
#include "transfer/serial/posix/LineErrorCounts.h"
#include "transfer/serial/posix/PosixTerminal.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

// A serial port opened to hear an instrument, on a POSIX terminal (PosixTerminal, as the serial
// control opens its port): it only reads. It is a port of its own, never the one uploads go
// through. On the first sign of a lost device it closes.
//
// With a gathering time the port is not read as each chunk comes (a pty or a UART hands over a
// few characters at a time: at 115,200 baud some 300 chunks a second, each waking the program):
// the first chunk after a quiet spell starts the time and stops the read notifier, the driver
// keeps what comes meanwhile, and all of it is handed over at once when the time is up, and again
// at each such time for as long as characters keep coming.
class ListeningPort final : public QObject, public ListeningLine {
public:
    explicit ListeningPort(ListeningHandlers handlers, QObject* parent = nullptr,
                           std::chrono::milliseconds gathering = {},
                           LineErrorCounter countErrors = DriverLineErrorCounts);
    ~ListeningPort() override;

    // Opens the port a text of the port entry stands for ("COM3", "ttyUSB0", "/dev/pts/4") at the
    // settings. Throws SerialError with a description for the user when it cannot.
    void Open(const std::string& portEntry, const LineSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return m_terminal.IsOpen(); }
    bool IsConnecting() const override { return false; }
    void HandOverGathered() override;
    // The device last opened, as the program names it ("/dev/ttyS2" for COM3).
    const std::string& Device() const override { return m_device; }

private:
    void OnReadable();
    void OnGathered();
    // Takes what the driver holds and hands it over; a lost device closes the port.
    PosixTerminal::Input TakeAndHandOver();
    void ReportReceiveErrors(ListeningHandlers::Time now);
    void Lose();

    ListeningHandlers m_handlers;
    LineErrorCounter m_countErrors;
    PosixTerminal m_terminal;
    QTimer m_gathering; // runs while characters keep coming; never without a gathering time
    std::string m_device;
    std::optional<LineErrorCounts> m_errorCounts; // as last read; none where the driver counts none
};
