#pragma once

#if defined(_WIN32)
// Windows has a listening port of its own, on the Win32 communications API.
#include "transfer/serial/WinListeningPort.h"
#else

#include "transfer/LineSettings.h"
#include "transfer/serial/LineErrorCounts.h"
#include "transfer/serial/ListeningHandlers.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

// A serial port opened to hear an instrument: it only reads. It is a port of its own, never the
// one uploads go through. On the first sign of a lost device it closes, so that a hung-up tty,
// which Qt keeps reporting as readable, cannot spin the event loop.
//
// With a gathering time the port is not read as each chunk comes (a pty or a UART hands over a
// few characters at a time: at 115,200 baud some 300 chunks a second, each waking the program):
// the first chunk after a quiet spell starts the time, the driver keeps what comes meanwhile, and
// all of it is handed over at once when the time is up, and again at each such time for as long
// as characters keep coming.
class ListeningPort final : public QObject {
public:
    explicit ListeningPort(ListeningHandlers handlers, QObject* parent = nullptr,
                           std::chrono::milliseconds gathering = {},
                           LineErrorCounter countErrors = DriverLineErrorCounts);
    ~ListeningPort() override;

    // Opens the port a text of the port entry stands for ("COM3", "ttyUSB0", "/dev/pts/4") at the
    // settings. Throws SerialError with a description for the user when it cannot.
    void Open(const std::string& portEntry, const LineSettings& settings);
    void Close();
    bool IsOpen() const { return m_port.isOpen(); }
    // Hands over at once what is being gathered (before the owner shows what it heard).
    void HandOverGathered();
    // The device last opened, as the program names it ("/dev/ttyS2" for COM3).
    const std::string& Device() const { return m_device; }

private:
    void OnReadyRead();
    void OnGathered();
    QByteArray TakeGathered();
    void HandOver(const QByteArray& bytes);
    void OnError(QSerialPort::SerialPortError error);
    void ReportReceiveErrors(ListeningHandlers::Time now);

    ListeningHandlers m_handlers;
    LineErrorCounter m_countErrors;
    QSerialPort m_port;
    QTimer m_gathering; // runs while characters keep coming; never without a gathering time
    bool m_qtHoldsHandedOver = false;   // Qt's buffer holds a character already handed over
    bool m_driverGaveSinceTick = false; // whether the port is still busy when the time is up
    std::string m_device;
    std::optional<LineErrorCounts> m_errorCounts; // as last read; none where the driver counts none
};

#endif
