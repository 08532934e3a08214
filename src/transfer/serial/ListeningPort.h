#pragma once

#include "transfer/LineSettings.h"
#include "transfer/serial/LineErrorCounts.h"

#include <QObject>
#include <QSerialPort>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Errors the driver counted among the characters received since the last report.
struct ReceiveErrors {
    bool framing = false;
    bool parity = false;
};

// What a listening port tells its owner, on the thread that owns the port. A handler may close
// the port, but must not destroy it.
struct ListeningHandlers {
    using Time = std::chrono::steady_clock::time_point;

    // Bytes as they came, with the time they were read.
    std::function<void(std::string_view bytes, Time arrived)> received;
    std::function<void(ReceiveErrors errors, Time noticed)> receiveErrors;
    // The device went away (hung up, unplugged); the port is closed already.
    std::function<void(const std::string& message)> lost;
};

// A serial port opened to hear an instrument: it only reads. It is a port of its own, never the
// one uploads go through. On the first sign of a lost device it closes, so that a hung-up tty,
// which Qt keeps reporting as readable, cannot spin the event loop.
class ListeningPort final : public QObject {
public:
    explicit ListeningPort(ListeningHandlers handlers, QObject* parent = nullptr,
                           LineErrorCounter countErrors = DriverLineErrorCounts);
    ~ListeningPort() override;

    // Opens the port a text of the port entry stands for ("COM3", "ttyUSB0", "/dev/pts/4") at the
    // settings. Throws SerialError with a description for the user when it cannot.
    void Open(const std::string& portEntry, const LineSettings& settings);
    void Close();
    bool IsOpen() const { return m_port.isOpen(); }
    // The device last opened, as the program names it ("/dev/ttyS2" for COM3).
    const std::string& Device() const { return m_device; }

private:
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);
    void ReportReceiveErrors(ListeningHandlers::Time now);

    ListeningHandlers m_handlers;
    LineErrorCounter m_countErrors;
    QSerialPort m_port;
    std::string m_device;
    std::optional<LineErrorCounts> m_errorCounts; // as last read; none where the driver counts none
};
