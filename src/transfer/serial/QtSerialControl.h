#pragma once

#include "transfer/LineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/ControlEvents.h"
#include "transfer/serial/TransmitQueue.h"
#include "transfer/serial/TtyDriver.h"

#include <QObject>
#include <QSerialPort>

#include <cstdint>
#include <string>

// SerialControl on a QSerialPort. Events come on the thread that owns the object, one at a
// time (ControlEvents, SerialEventQueue): a condition noticed by the event loop (input, a write to
// the driver, the transmit timer) is handled at once when no handler runs; one that arises inside a
// call of ours or while the handler runs is delivered through the event loop after it has returned.
// A lost device (unplugged adapter, closed pty peer) closes the port.
class QtSerialControl final : public QObject, public SerialControl {
public:
    // serialFlags reaches the driver's low-latency flag; tests on ptys, which have none, give
    // their own.
    explicit QtSerialControl(QObject* parent = nullptr,
                             SerialFlagsAccess serialFlags = DriverSerialFlags());
    ~QtSerialControl() override;

    void setPortNumber(std::int16_t number) override;
    void SetPortName(const std::string& name) override;
    void setLineSettings(const std::string& settings) override;
    void setSendThreshold(std::int16_t characters) override;
    void setReceiveThreshold(std::int16_t characters) override;
    void setOpen(bool open) override;
    bool isOpen() const override;
    void writeText(const std::string& text) override;
    std::string readText() override;
    std::int16_t eventCode() const override;
    void SetEventHandler(EventHandler handler) override;

    using LostHandler = std::function<void(const std::string& message)>;
    // Called when the device went away while open (unplugged, hung up); the port is closed by
    // then and the message names it.
    void SetLostHandler(LostHandler handler) { m_lostHandler = std::move(handler); }

private:
    using Noticed = ControlEvents::Noticed;

    // The steady clock and the driver's queue of the open port.
    class PortLine final : public TransmitLine {
    public:
        explicit PortLine(const QSerialPort& port) : m_port(port) {}
        Clock::time_point Now() const override { return Clock::now(); }
        std::size_t DriverQueue() const override;

    private:
        const QSerialPort& m_port;
    };

    void Open();
    void Close();
    void ApplyLineSettings();
    [[noreturn]] void FailOpen();

    void OnBytesWritten(qint64 characters);
    void OnErrorOccurred(QSerialPort::SerialPortError error);
    std::size_t WriteToDriver(const char* data, std::size_t size);
    void AroundHandler(const std::function<void()>& runHandler);

    LineSettings m_lineSettings;
    LostHandler m_lostHandler;
    QSerialPort m_port;
    PortLine m_line;
    LowLatency m_lowLatency;
    ControlEvents m_events;
    std::size_t m_readByHandler = 0; // characters readText() took during the running handler
};
