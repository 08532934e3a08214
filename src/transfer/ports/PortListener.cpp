#include "transfer/ports/PortListener.h"

#include "transfer/NetworkPortName.h"
#include "transfer/SerialControl.h"
#include "transfer/ports/NetworkPorts.h"
#include "transfer/serial/ListeningPort.h"
#include "transfer/serial/SerialTexts.h"

#include <utility>

PortListener::PortListener(ListeningHandlers handlers, QObject* parent,
                           std::chrono::milliseconds gathering)
    : m_handlers(std::move(handlers)), m_parent(parent), m_gathering(gathering) {}

PortListener::~PortListener() = default;

void PortListener::Open(const std::string& portEntry, const LineSettings& settings) {
    if (IsOpen())
        throw SerialError(AlreadyOpenText(Device()));
    // The one choice: the kind of port the entry names.
    const bool network = IsNetworkPortName(portEntry);
    if (!m_line || network != m_onNetwork) {
        m_line = network ? MakeNetworkListener(m_handlers, m_parent)
                         : std::make_unique<ListeningPort>(m_handlers, m_parent, m_gathering);
        m_onNetwork = network;
    }
    m_line->Open(portEntry, settings);
}

void PortListener::Close() {
    if (m_line)
        m_line->Close();
}

bool PortListener::IsOpen() const {
    return m_line && m_line->IsOpen();
}

bool PortListener::IsConnecting() const {
    return m_line && m_line->IsConnecting();
}

void PortListener::HandOverGathered() {
    if (m_line)
        m_line->HandOverGathered();
}

const std::string& PortListener::Device() const {
    static const std::string none;
    return m_line ? m_line->Device() : none;
}
