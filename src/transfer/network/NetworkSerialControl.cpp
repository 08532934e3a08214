#include "transfer/network/NetworkSerialControl.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

std::string UpToNul(const std::string& text) {
    return std::string(text.c_str());
}

} // namespace

NetworkSerialControl::NetworkSerialControl(QObject* parent)
    : QObject(parent),
      m_link(NetworkLink::Handlers{[this] { WatchReceive(Noticed::FromLoop); },
                                   [this](std::size_t bytes) {
                                       m_transmitQueue.HandedOver(bytes);
                                       WatchTransmit(Noticed::FromLoop);
                                   },
                                   [this](const std::string& reason) { OnLost(reason); }},
             this),
      m_transmitQueue(m_line), m_sendTimer(this),
      m_events([this](std::int16_t code) { return StillHolds(code); },
               [this](std::int16_t code) { RunHandler(code); },
               [this](std::function<void()> task) {
                   QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
               }) {
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, [this] { WatchTransmit(Noticed::FromLoop); });
}

NetworkSerialControl::~NetworkSerialControl() {
    m_sendTimer.disconnect(this);
    m_lostHandler = {};
    Close();
}

void NetworkSerialControl::setPortNumber(std::int16_t number) {
    throw SerialError("Port " + std::to_string(number) +
                      " is a serial port; a network port is reached by its name.");
}

void NetworkSerialControl::SetPortName(const std::string& name) {
    if (isOpen())
        throw SerialError("Close " + m_nameText + " before choosing another port.");
    m_name = ParseNetworkPortName(name);
    m_nameText = name;
}

void NetworkSerialControl::setLineSettings(const std::string& settings) {
    m_lineSettings = ParseLineSettings(settings);
    m_transmitQueue.SetCharactersPerSecond(m_lineSettings.CharactersPerSecond());
    if (isOpen())
        m_link.SetLine(m_lineSettings);
}

void NetworkSerialControl::setSendThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The send threshold cannot be negative (" + std::to_string(characters) +
                          ").");
    m_sendThreshold = characters;
    m_transmitQueue.SetThreshold(isOpen() ? m_sendThreshold : 0);
    if (isOpen())
        WatchTransmit(Noticed::InCall);
}

void NetworkSerialControl::setReceiveThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError("The receive threshold cannot be negative (" +
                          std::to_string(characters) + ").");
    m_receiveThreshold = characters;
    if (isOpen())
        WatchReceive(Noticed::InCall);
}

void NetworkSerialControl::setOpen(bool open) {
    if (!open) {
        Close();
        return;
    }
    if (isOpen())
        throw SerialError(m_nameText + " is already open.");
    if (!m_name)
        throw SerialError("No port name was given.");
    m_lostReason.clear();
    m_link.Open(*m_name, m_lineSettings);
    m_transmitQueue.Clear();
    m_transmitQueue.SetCharactersPerSecond(m_lineSettings.CharactersPerSecond());
    m_transmitQueue.SetThreshold(m_sendThreshold);
}

void NetworkSerialControl::Close() {
    m_sendTimer.stop();
    m_events.Clear();
    m_link.Close();
    m_transmitQueue.Clear();
    m_transmitQueue.SetThreshold(0);
}

bool NetworkSerialControl::isOpen() const {
    return m_link.IsOpen();
}

void NetworkSerialControl::RequireOpen(const char* action) const {
    if (isOpen())
        return;
    const std::string port = m_name ? m_name->Address() : m_nameText;
    if (!m_lostReason.empty())
        throw SerialError(std::string("Cannot ") + action + " " + port + ": " + m_lostReason);
    throw SerialError(std::string("Cannot ") + action + " " + port + ": the port is not open.");
}

void NetworkSerialControl::writeText(const std::string& text) {
    RequireOpen("send to");
    const std::string characters = UpToNul(text);
    if (characters.empty())
        return;
    m_link.Write(characters);
    m_transmitQueue.Buffered(characters.size());
    WatchTransmit(Noticed::InCall);
}

std::string NetworkSerialControl::readText() {
    RequireOpen("read from");
    const std::string waiting = m_link.Take();
    m_readByHandler += waiting.size();
    return UpToNul(waiting);
}

std::int16_t NetworkSerialControl::eventCode() const {
    return m_eventCode;
}

void NetworkSerialControl::SetEventHandler(EventHandler handler) {
    m_handler = std::move(handler);
}

void NetworkSerialControl::OnLost(const std::string& reason) {
    m_lostReason = reason;
    Close();
    if (m_lostHandler)
        m_lostHandler(reason);
}

void NetworkSerialControl::WatchTransmit(Noticed noticed) {
    if (m_transmitQueue.CrossedBelow())
        m_events.Post(kSendEvent, noticed);
    const auto wait = m_transmitQueue.TimeToCrossing();
    if (!wait) {
        m_sendTimer.stop();
        return;
    }
    m_sendTimer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait),
                               std::chrono::milliseconds(1)));
}

void NetworkSerialControl::WatchReceive(Noticed noticed) {
    if (StillHolds(kReceiveEvent))
        m_events.Post(kReceiveEvent, noticed);
}

bool NetworkSerialControl::StillHolds(std::int16_t code) const {
    if (!isOpen())
        return false;
    if (code == kSendEvent)
        return m_sendThreshold > 0;
    return m_receiveThreshold > 0 &&
           m_link.Waiting() >= static_cast<std::size_t>(m_receiveThreshold);
}

void NetworkSerialControl::RunHandler(std::int16_t code) {
    m_eventCode = code;
    m_readByHandler = 0;
    const std::size_t waitingBefore = isOpen() ? m_link.Waiting() : 0;
    const EventHandler handler = m_handler;
    try {
        if (handler)
            handler();
    } catch (...) {
        // A failure ends this event's handling only; it must not unwind through Qt's loop.
    }
    // Data that came while the handler ran its own loop was not announced as an event.
    if (isOpen() && m_link.Waiting() + m_readByHandler > waitingBefore)
        WatchReceive(Noticed::InCall);
}
