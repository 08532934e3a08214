#pragma once

#include "transfer/LineSettings.h"
#include "transfer/NetworkPortName.h"
#include "transfer/SerialControl.h"
#include "transfer/network/NetworkLink.h"
#include "transfer/serial/ControlEvents.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// SerialControl on a port of a serial device server (rfc2217:// or socket://), with the events
// of the serial control on a serial port (ControlEvents): the send event from the same model of
// the far line's transmit queue (the server's own buffers cannot be asked), the receive event
// from the data received. The port opens at once and connects on the event loop: what is
// written meanwhile waits in the model's application buffer and goes out once the far line is
// up. A connection that cannot be made, or that drops, closes the port and calls the lost
// handler with the reason.
class NetworkSerialControl final : public QObject, public SerialControl {
public:
    using LostHandler = std::function<void(const CoreText& reason)>;

    explicit NetworkSerialControl(QObject* parent = nullptr);
    ~NetworkSerialControl() override;

    // A network port has no number; only names reach it.
    void setPortNumber(std::int16_t number) override;
    // "rfc2217://HOST:PORT" or "socket://HOST:PORT"; throws SerialError for anything else.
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

    // Called when the connection could not be made or dropped while open; the port is closed
    // by then.
    void SetLostHandler(LostHandler handler) { m_lostHandler = std::move(handler); }
    // Open, and the connection not made yet (or the far line's settings not yet confirmed).
    bool IsConnecting() const { return m_link.IsConnecting(); }
    // Characters received and not read yet.
    std::size_t Waiting() const { return isOpen() ? m_link.Waiting() : 0; }

private:
    using Noticed = ControlEvents::Noticed;

    // The steady clock; the server's queue cannot be asked, so the model alone counts.
    class ModelLine final : public TransmitLine {
    public:
        Clock::time_point Now() const override { return Clock::now(); }
        std::size_t DriverQueue() const override { return 0; }
    };

    void Close();
    void OnLost(const CoreText& reason);
    void AroundHandler(const std::function<void()>& runHandler);

    std::optional<NetworkPortName> m_name;
    LineSettings m_lineSettings;
    LostHandler m_lostHandler;

    NetworkLink m_link;
    ModelLine m_line;
    ControlEvents m_events;
    std::size_t m_readByHandler = 0;
};
