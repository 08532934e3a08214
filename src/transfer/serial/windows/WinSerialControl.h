#pragma once

#include "transfer/LineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/ControlEvents.h"
#include "transfer/serial/TransmitQueue.h"
#include "transfer/serial/windows/CommHandle.h"
#include "transfer/serial/windows/CommReader.h"

#include <QObject>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

// SerialControl on the Win32 communications API, with the events, thresholds and transmit model
// of the control on Linux (ControlEvents). Input comes from a CommReader on its own thread and is
// kept here until read; events come on the thread that owns the object, one at a time. Writes
// are overlapped and go to the driver at once. A lost device closes the port.
class WinSerialControl final : public QObject, public SerialControl {
public:
    explicit WinSerialControl(QObject* parent = nullptr);
    ~WinSerialControl() override;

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

    // Characters received and not read yet.
    std::size_t Waiting() const { return m_received.size(); }

    using LostHandler = std::function<void(const CoreText& message)>;
    // Called when the device went away while open (unplugged); the port is closed by then and
    // the message names it.
    void SetLostHandler(LostHandler handler) { m_lostHandler = std::move(handler); }

private:
    using Noticed = ControlEvents::Noticed;

    // The steady clock and what the driver reports still queued for output.
    class PortLine final : public TransmitLine {
    public:
        explicit PortLine(const WinSerialControl& control) : m_control(control) {}
        Clock::time_point Now() const override { return Clock::now(); }
        std::size_t DriverQueue() const override;

    private:
        const WinSerialControl& m_control;
    };

    // One overlapped write, kept until the driver has finished with its text.
    struct PendingWrite;

    void Open();
    void Close();
    void ReapWrites();

    void OnReceived(std::string bytes);
    void OnReadFailed();

    LineSettings m_lineSettings;
    LostHandler m_lostHandler;
    std::unique_ptr<CommHandle> m_handle;
    std::unique_ptr<CommReader> m_reader;
    std::list<std::unique_ptr<PendingWrite>> m_writes;
    std::string m_received; // what came and has not been read
    PortLine m_line;
    ControlEvents m_events;
};
