#pragma once

#include "transfer/LineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/TransmitQueue.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <string>

// SerialControl on a QSerialPort. Events come on the thread that owns the object, one at a
// time: a condition noticed by the event loop (input, a write to the driver, the transmit timer)
// is handled at once when no handler runs; one that arises inside a call of ours or while the
// handler runs is delivered through the event loop after it has returned. A lost device
// (unplugged adapter, closed pty peer) closes the port.
class QtSerialControl final : public QObject, public SerialControl {
public:
    explicit QtSerialControl(QObject* parent = nullptr);
    ~QtSerialControl() override;

    void setPortNumber(std::int16_t number) override;
    void setPortName(const std::string& name) override;
    void setLineSettings(const std::string& settings) override;
    void setSendThreshold(std::int16_t characters) override;
    void setReceiveThreshold(std::int16_t characters) override;
    void setOpen(bool open) override;
    bool isOpen() const override;
    void writeText(const std::string& text) override;
    std::string readText() override;
    std::int16_t eventCode() const override;
    void setEventHandler(EventHandler handler) override;

private:
    // The steady clock and the driver's queue of the open port.
    class PortLine final : public TransmitLine {
    public:
        explicit PortLine(const QSerialPort& port) : port_(port) {}
        Clock::time_point now() const override { return Clock::now(); }
        std::size_t driverQueue() const override;

    private:
        const QSerialPort& port_;
    };

    void open();
    void close();
    void applyLineSettings();
    [[noreturn]] void failOpen();
    void requireOpen(const char* action) const;

    // Whether a condition may be handled where it was noticed: only straight from the event
    // loop, never inside one of our own operations, which the handler itself may be calling.
    enum class Noticed { InCall, FromLoop };

    void onBytesWritten(qint64 characters);
    void onErrorOccurred(QSerialPort::SerialPortError error);
    void watchTransmit(Noticed noticed);
    void watchReceive(Noticed noticed);
    std::size_t writeToDriver(const char* data, std::size_t size);

    void post(std::int16_t code, Noticed noticed);
    void scheduleDelivery();
    void deliverNext();
    void runHandler(std::int16_t code);
    bool stillHolds(std::int16_t code) const;

    std::string device_;
    LineSettings lineSettings_;
    int sendThreshold_ = 0;
    int receiveThreshold_ = 0;
    std::string lostReason_; // set when the device went away while open
    EventHandler handler_;
    std::int16_t eventCode_ = 0;

    QSerialPort port_;
    PortLine line_;
    TransmitQueue transmitQueue_;
    QTimer sendTimer_;

    std::deque<std::int16_t> pendingEvents_; // each code at most once
    bool deliveryScheduled_ = false;
    bool delivering_ = false;
    std::size_t readByHandler_ = 0; // characters readText() took during the running handler
};
