#include "transfer/serial/WinListeningPort.h"

#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/AlreadyOpen.h"
#include "transfer/serial/PortLost.h"

#include <windows.h>

#include <chrono>
#include <utility>

ListeningPort::ListeningPort(ListeningHandlers handlers, QObject* parent)
    : QObject(parent), m_handlers(std::move(handlers)) {}

ListeningPort::~ListeningPort() {
    Close();
}

void ListeningPort::Open(const std::string& portEntry, const LineSettings& settings) {
    if (m_handle)
        throw SerialError(AlreadyOpenMessage(m_device));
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
}

void ListeningPort::OnReceived(const std::string& bytes) {
    const auto now = std::chrono::steady_clock::now();
    DWORD flags = 0;
    if (ClearCommError(m_handle->Get(), &flags, nullptr) && (flags & (CE_FRAME | CE_RXPARITY)) &&
        m_handlers.receiveErrors) {
        ReceiveErrors errors;
        errors.framing = flags & CE_FRAME;
        errors.parity = flags & CE_RXPARITY;
        m_handlers.receiveErrors(errors, now);
    }
    if (m_handle && m_handlers.received)
        m_handlers.received(bytes, now);
}

void ListeningPort::OnReadFailed() {
    Close();
    if (m_handlers.lost)
        m_handlers.lost(ListeningLostMessage(m_device));
}
