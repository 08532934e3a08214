#pragma once

#include "transfer/SerialControl.h"
#include "transfer/ports/NetworkPorts.h"
#include "transfer/serial/PortSerialControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// SerialControl on whatever port a text of the port entry names: a serial port of this machine
// (PortSerialControl), or a port of a serial device server, rfc2217://HOST:PORT or
// socket://HOST:PORT, where this build has network ports. The port chosen last takes every
// other operation; the line settings and thresholds given before it was chosen go to it too.
// A network port opens at once and connects on the event loop (IsConnecting); a connection that
// cannot be made reaches the lost handler, as one that drops does.
class PortControl final : public SerialControl {
public:
    using LostHandler = std::function<void(const CoreText& reason)>;

    PortControl();
    ~PortControl() override;

    void setPortNumber(std::int16_t number) override;
    void SetPortName(const std::string& name) override;
    void setLineSettings(const std::string& settings) override;
    void setSendThreshold(std::int16_t characters) override;
    void setReceiveThreshold(std::int16_t characters) override;
    void setOpen(bool open) override { m_active->setOpen(open); }
    bool isOpen() const override { return m_active->isOpen(); }
    void writeText(const std::string& text) override { m_active->writeText(text); }
    std::string readText() override { return m_active->readText(); }
    std::int16_t eventCode() const override { return m_active->eventCode(); }
    void SetEventHandler(EventHandler handler) override;

    // Called when the open port went away by itself (a device unplugged, a connection dropped)
    // or its connection could not be made; the port is closed by then and the reason says what
    // happened.
    void SetLostHandler(LostHandler handler);
    // Whether the port is a network port that is open and not connected yet: writes wait.
    bool IsConnecting() const;

private:
    void Choose(SerialControl& control);
    void RequireClosed() const;

    PortSerialControl m_serial;
    NetworkControl m_network; // made when a network port is first named
    SerialControl* m_active;
    EventHandler m_handler;
    LostHandler m_lost;
    std::optional<std::string> m_lineSettings;
    std::optional<std::int16_t> m_sendThreshold;
    std::optional<std::int16_t> m_receiveThreshold;
};
