#include "transfer/serial/windows/WinListeningPort.h"

#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/SerialTexts.h"

#include <windows.h>

#include <chrono>
#include <utility>

ListeningPort::ListeningPort(ListeningHandlers handlers, QObject* parent,
                             std::chrono::milliseconds gathering)
    : QObject(parent), m_handlers(std::move(handlers)) {
    m_gathering.setSingleShot(true);
    m_gathering.setInterval(gathering);
    connect(&m_gathering, &QTimer::timeout, this, [this] { HandOver(); });
}

ListeningPort::~ListeningPort() {
    Close();
}

void ListeningPort::Open(const std::string& portEntry, const LineSettings& settings) {
    if (m_handle)
        throw SerialError(AlreadyOpenText(m_device));
    m_device = PortEntryDevice(portEntry);
    m_handle = std::make_unique<CommHandle>(m_device, GENERIC_READ, settings);
    // What waited before the open is not the instrument's output as this port hears it, and
    // the error flags from before belong to whoever had the port then.
    PurgeComm(m_handle->Get(), PURGE_RXCLEAR);
    DWORD errors = 0;
    ClearCommError(m_handle->Get(), &errors, nullptr);
    m_reader = std::make_unique<CommReader>(
        m_handle->Get(), this, [this](const std::string& bytes) { OnReceived(bytes); },
        [this](unsigned long) { OnReadFailed(); });
}

void ListeningPort::Close() {
    m_reader.reset();
    m_handle.reset();
    m_gathering.stop();
    m_gathered.clear();
    m_gatheredErrors = {};
}

void ListeningPort::OnReceived(const std::string& bytes) {
    DWORD flags = 0;
    if (ClearCommError(m_handle->Get(), &flags, nullptr)) {
        m_gatheredErrors.framing = m_gatheredErrors.framing || (flags & CE_FRAME);
        m_gatheredErrors.parity = m_gatheredErrors.parity || (flags & CE_RXPARITY);
    }
    m_gathered += bytes;
    if (m_gathering.interval() <= 0)
        HandOver();
    else if (!m_gathering.isActive())
        m_gathering.start();
}

void ListeningPort::HandOverGathered() {
    if (m_gathering.isActive())
        HandOver();
}

void ListeningPort::HandOver() {
    m_gathering.stop();
    const auto now = std::chrono::steady_clock::now();
    const ReceiveErrors errors = std::exchange(m_gatheredErrors, {});
    const std::string bytes = std::exchange(m_gathered, {});
    if ((errors.framing || errors.parity) && m_handlers.receiveErrors)
        m_handlers.receiveErrors(errors, now);
    if (m_handle && !bytes.empty() && m_handlers.received)
        m_handlers.received(bytes, now);
}

void ListeningPort::OnReadFailed() {
    // What came before the loss is handed over first; a handler may close the port meanwhile.
    if (!m_gathered.empty())
        HandOver();
    if (!m_handle)
        return;
    Close();
    if (m_handlers.lost)
        m_handlers.lost(ListeningLostText(m_device));
}
