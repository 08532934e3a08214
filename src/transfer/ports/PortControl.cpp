#include "transfer/ports/PortControl.h"

#include "transfer/NetworkPortName.h"
#include "transfer/ports/NetworkPorts.h"

#include <utility>

PortControl::PortControl() : m_active(&m_serial) {}

// The network control, if any, goes first: it may still hold the handlers' owner.
PortControl::~PortControl() {
    m_network.control.reset();
}

bool PortControl::IsConnecting() const {
    return m_network.control && m_active == m_network.control.get() && m_network.connecting();
}

void PortControl::setPortNumber(std::int16_t number) {
    RequireClosed();
    m_serial.setPortNumber(number);
    Choose(m_serial);
}

void PortControl::SetPortName(const std::string& name) {
    RequireClosed();
    if (!IsNetworkPortName(name)) {
        m_serial.SetPortName(name);
        Choose(m_serial);
        return;
    }
    if (!m_network.control) {
        m_network = MakeNetworkControl([this](const CoreText& reason) {
            if (m_lost)
                m_lost(reason);
        });
        m_network.control->SetEventHandler(m_handler);
    }
    m_network.control->SetPortName(name);
    Choose(*m_network.control);
}

void PortControl::Choose(SerialControl& control) {
    if (m_active == &control)
        return;
    m_active = &control;
    if (m_lineSettings)
        m_active->setLineSettings(*m_lineSettings);
    if (m_sendThreshold)
        m_active->setSendThreshold(*m_sendThreshold);
    if (m_receiveThreshold)
        m_active->setReceiveThreshold(*m_receiveThreshold);
}

void PortControl::RequireClosed() const {
    if (m_active->isOpen())
        throw SerialError(
            CoreText(PELORIN_TEXT("SerialPort", "Close the open port before choosing another.")));
}

void PortControl::setLineSettings(const std::string& settings) {
    m_active->setLineSettings(settings);
    m_lineSettings = settings;
}

void PortControl::setSendThreshold(std::int16_t characters) {
    m_active->setSendThreshold(characters);
    m_sendThreshold = characters;
}

void PortControl::setReceiveThreshold(std::int16_t characters) {
    m_active->setReceiveThreshold(characters);
    m_receiveThreshold = characters;
}

void PortControl::SetEventHandler(EventHandler handler) {
    m_handler = std::move(handler);
    m_serial.SetEventHandler(m_handler);
    if (m_network.control)
        m_network.control->SetEventHandler(m_handler);
}

void PortControl::SetLostHandler(LostHandler handler) {
    m_lost = std::move(handler);
    m_serial.SetLostHandler([this](const CoreText& reason) {
        if (m_lost)
            m_lost(reason);
    });
}
