#include "transfer/ports/PortListener.h"

#include "transfer/NetworkPortName.h"
#include "transfer/SerialControl.h"
#include "transfer/ports/NetworkPorts.h"
#include "transfer/serial/AlreadyOpen.h"

#include <utility>

PortListener::PortListener(ListeningHandlers handlers, QObject* parent,
                           std::chrono::milliseconds gathering)
    : m_handlers(handlers), m_parent(parent), m_serial(std::move(handlers), parent, gathering) {}

void PortListener::Open(const std::string& portEntry, const LineSettings& settings) {
    if (IsOpen())
        throw SerialError(AlreadyOpenMessage(Device()));
    if (!IsNetworkPortName(portEntry)) {
        m_onNetwork = false;
        m_serial.Open(portEntry, settings);
        return;
    }
    if (!m_network)
        m_network = MakeNetworkListener(m_handlers, m_parent);
    m_onNetwork = true;
    m_network->Open(portEntry, settings);
}

void PortListener::Close() {
    if (m_onNetwork)
        m_network->Close();
    else
        m_serial.Close();
}

bool PortListener::IsOpen() const {
    return m_onNetwork ? m_network->IsOpen() : m_serial.IsOpen();
}

bool PortListener::IsConnecting() const {
    return m_onNetwork && m_network->IsConnecting();
}

void PortListener::HandOverGathered() {
    if (!m_onNetwork)
        m_serial.HandOverGathered();
}

const std::string& PortListener::Device() const {
    return m_onNetwork ? m_network->Device() : m_serial.Device();
}
