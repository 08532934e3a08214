#include "transfer/network/NetworkSerialControl.h"

#include "transfer/serial/SerialTexts.h"

#include <string>
#include <utility>

namespace {

std::string UpToNul(const std::string& text) {
    return std::string(text.c_str());
}

} // namespace

NetworkSerialControl::NetworkSerialControl(QObject* parent)
    : QObject(parent),
      m_link(NetworkLink::Handlers{[this] { m_events.WatchReceive(Noticed::FromLoop); },
                                   [this](std::size_t bytes) {
                                       m_events.Transmit().HandedOver(bytes);
                                       m_events.WatchTransmit(Noticed::FromLoop);
                                   },
                                   [this](const CoreText& reason) { OnLost(reason); }},
             this),
      m_events(this, m_line,
               {[this] { return m_link.IsOpen(); }, [this] { return m_link.Waiting(); }},
               [this](const std::function<void()>& runHandler) { AroundHandler(runHandler); }) {}

NetworkSerialControl::~NetworkSerialControl() {
    m_lostHandler = {};
    Close();
}

void NetworkSerialControl::setPortNumber(std::int16_t number) {
    throw SerialError(CoreText(PELORIN_TEXT("NetworkPort", "Port %1 is a serial port; a network "
                                                           "port is reached by its name."),
                               {Literal(std::to_string(number))}));
}

void NetworkSerialControl::SetPortName(const std::string& name) {
    NetworkPortName parsed = ParseNetworkPortName(name);
    m_events.SetPortName(name);
    m_name = std::move(parsed);
}

void NetworkSerialControl::setLineSettings(const std::string& settings) {
    m_lineSettings = ParseLineSettings(settings);
    m_events.Transmit().SetCharactersPerSecond(m_lineSettings.CharactersPerSecond());
    if (isOpen())
        m_link.SetLine(m_lineSettings);
}

void NetworkSerialControl::setSendThreshold(std::int16_t characters) {
    m_events.setSendThreshold(characters);
}

void NetworkSerialControl::setReceiveThreshold(std::int16_t characters) {
    m_events.setReceiveThreshold(characters);
}

void NetworkSerialControl::setOpen(bool open) {
    if (!open) {
        Close();
        return;
    }
    if (isOpen())
        throw SerialError(AlreadyOpenText(m_events.Device()));
    if (!m_name)
        throw SerialError(NoPortNameText());
    m_events.Opening();
    m_link.Open(*m_name, m_lineSettings);
    m_events.Opened(m_lineSettings.CharactersPerSecond());
}

void NetworkSerialControl::Close() {
    m_link.Close();
    m_events.Closed();
}

bool NetworkSerialControl::isOpen() const {
    return m_link.IsOpen();
}

void NetworkSerialControl::writeText(const std::string& text) {
    m_events.RequireOpenToSend();
    const std::string characters = UpToNul(text);
    if (characters.empty())
        return;
    m_link.Write(characters);
    m_events.Transmit().Buffered(characters.size());
    m_events.WatchTransmit(Noticed::InCall);
}

std::string NetworkSerialControl::readText() {
    m_events.RequireOpenToRead();
    const std::string waiting = m_link.Take();
    m_readByHandler += waiting.size();
    return UpToNul(waiting);
}

std::int16_t NetworkSerialControl::eventCode() const {
    return m_events.eventCode();
}

void NetworkSerialControl::SetEventHandler(EventHandler handler) {
    m_events.SetEventHandler(std::move(handler));
}

void NetworkSerialControl::OnLost(const CoreText& reason) {
    m_events.Lost(reason);
    Close();
    if (m_lostHandler)
        m_lostHandler(reason);
}

void NetworkSerialControl::AroundHandler(const std::function<void()>& runHandler) {
    m_readByHandler = 0;
    const std::size_t waitingBefore = isOpen() ? m_link.Waiting() : 0;
    runHandler();
    // Data that came while the handler ran its own loop was not announced as an event.
    if (isOpen() && m_link.Waiting() + m_readByHandler > waitingBefore)
        m_events.WatchReceive(Noticed::InCall);
}
