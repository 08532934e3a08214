#include "transfer/serial/WinSerialControl.h"

#include "transfer/PortMapping.h"

#include <QMetaObject>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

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
    : QObject(parent), m_device(PortDeviceForNumber(1)), m_line(*this), m_transmitQueue(m_line),
      m_sendTimer(this),
      m_events([this](std::int16_t code) { return StillHolds(code); },
               [this](std::int16_t code) { RunHandler(code); },
               [this](std::function<void()> task) {
                   QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
               }) {
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, [this] { WatchTransmit(Noticed::FromLoop); });
}

WinSerialControl::~WinSerialControl() {
    m_sendTimer.disconnect(this);
    Close();
}

void WinSerialControl::setPortNumber(std::int16_t number) {
    if (m_handle)
        throw SerialError("Close " + m_device + " before choosing another port.");
    m_device = PortDeviceForNumber(number);
}

void WinSerialControl::SetPortName(const std::string& name) {
    if (m_handle)
        throw SerialError("Close " + m_device + " before choosing another port.");
    if (name.empty())
        throw SerialError("No port name was given.");
    m_device = name;
}

void WinSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = ParseLineSettings(settings);
    if (!m_handle) {
        m_lineSettings = parsed;
        return;
    }
    std::string reason;
    if (!m_handle->Apply(parsed, reason)) {
        std::string ignored;
        m_handle->Apply(m_lineSettings, ignored);
        throw SerialError("Cannot use the line settings \"" + settings + "\" on " + m_device +
                          ": " + reason + ".");
    }
    m_lineSettings = parsed;
    m_transmitQueue.SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void WinSerialControl::setSendThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The send threshold cannot be negative (" + std::to_string(characters) +
                          ").");
    m_sendThreshold = characters;
    m_transmitQueue.SetThreshold(m_handle ? m_sendThreshold : 0);
    if (m_handle)
        WatchTransmit(Noticed::InCall);
}

void WinSerialControl::setReceiveThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The receive threshold cannot be negative (" +
                          std::to_string(characters) + ").");
    m_receiveThreshold = characters;
    if (m_handle)
        WatchReceive(Noticed::InCall);
}

void WinSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void WinSerialControl::Open() {
    if (m_handle)
        throw SerialError(m_device + " is already open.");
    m_lostReason.clear();
    m_handle = std::make_unique<CommHandle>(m_device, GENERIC_READ | GENERIC_WRITE, m_lineSettings);
    m_received.clear();
    m_transmitQueue.Clear();
    m_transmitQueue.SetCharactersPerSecond(m_lineSettings.CharactersPerSecond());
    m_transmitQueue.SetThreshold(m_sendThreshold);
    m_reader = std::make_unique<CommReader>(
        m_handle->Get(), this, [this](std::string bytes) { OnReceived(std::move(bytes)); },
        [this](unsigned long) { OnReadFailed(); });
}

void WinSerialControl::Close() {
    m_sendTimer.stop();
    m_events.Clear();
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
    m_transmitQueue.Clear();
    m_transmitQueue.SetThreshold(0);
}

bool WinSerialControl::isOpen() const {
    return m_handle != nullptr;
}

void WinSerialControl::RequireOpen(const char* action) const {
    if (m_handle)
        return;
    if (!m_lostReason.empty())
        throw SerialError(std::string("Cannot ") + action + " " + m_device + ": " + m_lostReason);
    throw SerialError(std::string("Cannot ") + action + " " + m_device + ": the port is not open.");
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
            throw SerialError("Cannot send to " + m_device + ": " + SystemErrorText(error) + ".");
        }
        CloseHandle((*write)->overlapped.hEvent);
        write = m_writes.erase(write);
    }
}

void WinSerialControl::writeText(const std::string& text) {
    RequireOpen("send to");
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
        throw SerialError("Cannot send to " + m_device + ": " + SystemErrorText(error) + ".");
    }
    // The driver holds the text from here on, whether or not the write has completed.
    m_transmitQueue.Buffered(write.text.size());
    m_transmitQueue.HandedOver(write.text.size());
    WatchTransmit(Noticed::InCall);
}

std::string WinSerialControl::readText() {
    RequireOpen("read from");
    return UpToNul(std::exchange(m_received, std::string()));
}

std::int16_t WinSerialControl::eventCode() const {
    return m_eventCode;
}

void WinSerialControl::SetEventHandler(EventHandler handler) {
    m_handler = std::move(handler);
}

void WinSerialControl::OnReceived(std::string bytes) {
    m_received += bytes;
    WatchReceive(Noticed::FromLoop);
}

void WinSerialControl::OnReadFailed() {
    m_lostReason = "the connection was lost (the device hung up or was unplugged); check the "
                   "cable and open the port again.";
    Close();
}

void WinSerialControl::WatchTransmit(Noticed noticed) {
    if (m_transmitQueue.CrossedBelow())
        m_events.Post(kSendEvent, noticed);
    const auto wait = m_transmitQueue.TimeToCrossing();
    if (!wait) {
        m_sendTimer.stop();
        return;
    }
    // Wake when the projected fall is due; never earlier than the next millisecond.
    m_sendTimer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait),
                               std::chrono::milliseconds(1)));
}

void WinSerialControl::WatchReceive(Noticed noticed) {
    if (StillHolds(kReceiveEvent))
        m_events.Post(kReceiveEvent, noticed);
}

bool WinSerialControl::StillHolds(std::int16_t code) const {
    if (!m_handle)
        return false;
    if (code == kSendEvent)
        return m_sendThreshold > 0;
    return m_receiveThreshold > 0 &&
           m_received.size() >= static_cast<std::size_t>(m_receiveThreshold);
}

void WinSerialControl::RunHandler(std::int16_t code) {
    m_eventCode = code;
    const EventHandler handler = m_handler; // the handler may replace itself
    try {
        if (handler)
            handler();
    } catch (...) {
        // A failure ends this event's handling only; it must not unwind through Qt's loop.
    }
}
