#include "transfer/network/NetworkListeningPort.h"

#include "transfer/NetworkPortName.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/SerialTexts.h"

#include <chrono>
#include <utility>

NetworkListeningPort::NetworkListeningPort(ListeningHandlers handlers, QObject* parent)
    : QObject(parent), m_handlers(std::move(handlers)),
      m_link(NetworkLink::Handlers{[this] {
                                       const std::string bytes = m_link.Take();
                                       if (!bytes.empty() && m_handlers.received)
                                           m_handlers.received(bytes,
                                                               std::chrono::steady_clock::now());
                                   },
                                   {},
                                   [this](const CoreText& reason) {
                                       if (m_handlers.lost)
                                           m_handlers.lost(reason);
                                   },
                                   [this] {
                                       if (m_handlers.connected)
                                           m_handlers.connected();
                                   }},
             this) {}

void NetworkListeningPort::Open(const std::string& portEntry, const LineSettings& settings) {
    if (m_link.IsOpen())
        throw SerialError(AlreadyOpenText(m_device));
    const NetworkPortName name = ParseNetworkPortName(portEntry);
    m_device = portEntry;
    m_link.Open(name, settings);
}
