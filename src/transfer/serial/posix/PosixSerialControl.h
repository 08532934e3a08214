#pragma once

#include "transfer/LineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/ControlEvents.h"
#include "transfer/serial/TransmitQueue.h"
#include "transfer/serial/posix/PosixTerminal.h"
#include "transfer/serial/posix/TtyDriver.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

// SerialControl on a POSIX terminal device (PosixTerminal: the port's lock, the line set in one
// request and put back at the close, the read notifier). Events come on the thread
// that owns the object, one at a time (ControlEvents, SerialEventQueue), on whatever event
// dispatcher runs there: a read notifier takes what the driver holds into the control's own
// buffer; text goes straight to the driver, and what the driver refuses waits, in order, for the
// write notifier. A lost device (unplugged adapter, closed pty peer) closes the port.
class PosixSerialControl final : public QObject, public SerialControl {
public:
    // serialFlags reaches the driver's low-latency flag; tests on ptys, which have none, give
    // their own.
    explicit PosixSerialControl(QObject* parent = nullptr,
                                SerialFlagsAccess serialFlags = DriverSerialFlags());
    ~PosixSerialControl() override;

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

    using LostHandler = std::function<void(const CoreText& message)>;
    // Called when the device went away while open (unplugged, hung up); the port is closed by
    // then and the message names it.
    void SetLostHandler(LostHandler handler) { m_lostHandler = std::move(handler); }

    // Characters received and not read yet.
    std::size_t Waiting() const { return m_received.size(); }

private:
    using Noticed = ControlEvents::Noticed;

    // The steady clock and the driver's queue of the open port.
    class PortLine final : public TransmitLine {
    public:
        explicit PortLine(const PosixTerminal& terminal) : m_terminal(terminal) {}
        Clock::time_point Now() const override { return Clock::now(); }
        std::size_t DriverQueue() const override;

    private:
        const PosixTerminal& m_terminal;
    };

    void Open();
    void Close();

    void OnReadable();
    void OnWritable();
    void LoseDevice();

    LineSettings m_lineSettings;
    LostHandler m_lostHandler;
    PosixTerminal m_terminal;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    std::string m_received; // taken from the driver, not yet read
    std::string m_unsent;   // refused by the driver, in order
    PortLine m_line;
    LowLatency m_lowLatency;
    ControlEvents m_events;
};
