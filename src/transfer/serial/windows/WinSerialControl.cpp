#include "transfer/serial/windows/WinSerialControl.h"

#include "transfer/serial/SerialTexts.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace {

CoreText CannotSend(const std::string& device, DWORD error) {
    return CannotSendText(device, SystemErrorText(error));
}

std::string UpToNul(const std::string& text) {
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

} // namespace

struct WinSerialControl::PendingWrite {
    OVERLAPPED overlapped{};
    std::string text;
};

std::size_t WinSerialControl::PortLine::DriverQueue() const {
    if (!m_control.m_handle)
        return 0;
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(m_control.m_handle->Get(), &errors, &status))
        return 0;
    return status.cbOutQue;
}

WinSerialControl::WinSerialControl(QObject* parent)
    : QObject(parent), m_line(*this),
      m_events(this, m_line,
               {[this] { return m_handle != nullptr; }, [this] { return m_received.size(); }}) {}

WinSerialControl::~WinSerialControl() {
    Close();
}

void WinSerialControl::setPortNumber(std::int16_t number) {
    m_events.setPortNumber(number);
}

void WinSerialControl::SetPortName(const std::string& name) {
    m_events.SetPortName(name);
}

void WinSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = ParseLineSettings(settings);
    if (!m_handle) {
        m_lineSettings = parsed;
        return;
    }
    CoreText reason;
    if (!m_handle->Apply(parsed, reason)) {
        CoreText ignored;
        m_handle->Apply(m_lineSettings, ignored);
        throw SerialError(LineSettingsRefusedText(settings, m_events.Device(), reason));
    }
    m_lineSettings = parsed;
    m_events.Transmit().SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void WinSerialControl::setSendThreshold(std::int16_t characters) {
    m_events.setSendThreshold(characters);
}

void WinSerialControl::setReceiveThreshold(std::int16_t characters) {
    m_events.setReceiveThreshold(characters);
}

void WinSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void WinSerialControl::Open() {
    if (m_handle)
        throw SerialError(AlreadyOpenText(m_events.Device()));
    m_events.Opening();
    m_handle = std::make_unique<CommHandle>(m_events.Device(), GENERIC_READ | GENERIC_WRITE,
                                            m_lineSettings);
    m_received.clear();
    m_events.Opened(m_lineSettings.CharactersPerSecond());
    m_reader = std::make_unique<CommReader>(
        m_handle->Get(), this, [this](std::string bytes) { OnReceived(std::move(bytes)); },
        [this](unsigned long) { OnReadFailed(); });
}

void WinSerialControl::Close() {
    m_reader.reset();
    if (m_handle) {
        // The writes still under way end with the handle; their texts must outlive them.
        for (const std::unique_ptr<PendingWrite>& write : m_writes) {
            DWORD count = 0;
            CancelIoEx(m_handle->Get(), &write->overlapped);
            GetOverlappedResult(m_handle->Get(), &write->overlapped, &count, TRUE);
            CloseHandle(write->overlapped.hEvent);
        }
        m_writes.clear();
        m_handle.reset();
    }
    m_received.clear();
    m_events.Closed();
}

bool WinSerialControl::isOpen() const {
    return m_handle != nullptr;
}

void WinSerialControl::ReapWrites() {
    for (auto write = m_writes.begin(); write != m_writes.end();) {
        DWORD count = 0;
        if (!GetOverlappedResult(m_handle->Get(), &(*write)->overlapped, &count, FALSE)) {
            const DWORD error = GetLastError();
            if (error == ERROR_IO_INCOMPLETE) {
                ++write;
                continue;
            }
            CloseHandle((*write)->overlapped.hEvent);
            m_writes.erase(write);
            throw SerialError(CannotSend(m_events.Device(), error));
        }
        CloseHandle((*write)->overlapped.hEvent);
        write = m_writes.erase(write);
    }
}

void WinSerialControl::writeText(const std::string& text) {
    m_events.RequireOpenToSend();
    ReapWrites();
    std::string characters = UpToNul(text);
    if (characters.empty())
        return;
    PendingWrite& write = *m_writes.emplace_back(std::make_unique<PendingWrite>());
    write.text = std::move(characters);
    write.overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD count = 0;
    if (!WriteFile(m_handle->Get(), write.text.data(), static_cast<DWORD>(write.text.size()),
                   &count, &write.overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        const DWORD error = GetLastError();
        CloseHandle(write.overlapped.hEvent);
        m_writes.pop_back();
        throw SerialError(CannotSend(m_events.Device(), error));
    }
    // The driver holds the text from here on, whether or not the write has completed.
    m_events.Transmit().Written(write.text.size());
    m_events.WatchTransmit(Noticed::InCall);
}

std::string WinSerialControl::readText() {
    m_events.RequireOpenToRead();
    return UpToNul(std::exchange(m_received, std::string()));
}

std::int16_t WinSerialControl::eventCode() const {
    return m_events.eventCode();
}

void WinSerialControl::SetEventHandler(EventHandler handler) {
    m_events.SetEventHandler(std::move(handler));
}

void WinSerialControl::OnReceived(std::string bytes) {
    m_received += bytes;
    m_events.WatchReceive(Noticed::FromLoop);
}

void WinSerialControl::OnReadFailed() {
    m_events.Lost();
    Close();
    if (m_lostHandler)
        m_lostHandler(ControlLostText(m_events.Device()));
}
