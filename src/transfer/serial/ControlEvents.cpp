#include "transfer/serial/ControlEvents.h"

#include "transfer/PortMapping.h"
#include "transfer/serial/SerialTexts.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

ControlEvents::ControlEvents(QObject* owner, const TransmitLine& line, PortState port,
                             AroundHandler around)
    : m_port(std::move(port)), m_around(std::move(around)), m_device(PortDeviceForNumber(1)),
      m_transmitQueue(line), m_sendTimer(owner),
      m_events([this](std::int16_t code) { return StillHolds(code); },
               [this](std::int16_t code) { RunHandler(code); },
               [owner](std::function<void()> task) {
                   QMetaObject::invokeMethod(owner, std::move(task), Qt::QueuedConnection);
               }) {
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_sendTimer, &QTimer::timeout, owner, [this] {
        m_sendTimerOn = false;
        WatchTransmit(Noticed::FromLoop);
    });
}

void ControlEvents::setPortNumber(std::int16_t number) {
    if (m_port.isOpen())
        throw SerialError(ChoosingWhileOpenText(m_device));
    m_device = PortDeviceForNumber(number);
}

void ControlEvents::SetPortName(const std::string& name) {
    if (m_port.isOpen())
        throw SerialError(ChoosingWhileOpenText(m_device));
    if (name.empty())
        throw SerialError(NoPortNameText());
    m_device = name;
}

void ControlEvents::setSendThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError(
            CoreText(PELORIN_TEXT("SerialPort", "The send threshold cannot be negative (%1)."),
                     {Literal(std::to_string(characters))}));
    m_sendThreshold = characters;
    m_transmitQueue.SetThreshold(m_port.isOpen() ? m_sendThreshold : 0);
    if (m_port.isOpen())
        WatchTransmit(Noticed::InCall);
}

void ControlEvents::setReceiveThreshold(std::int16_t characters) {
    if (characters < 0)
        throw SerialError(
            CoreText(PELORIN_TEXT("SerialPort", "The receive threshold cannot be negative (%1)."),
                     {Literal(std::to_string(characters))}));
    m_receiveThreshold = characters;
    if (m_port.isOpen())
        WatchReceive(Noticed::InCall);
}

void ControlEvents::Opened(double charactersPerSecond) {
    m_transmitQueue.Clear();
    m_transmitQueue.SetCharactersPerSecond(charactersPerSecond);
    m_transmitQueue.SetThreshold(m_sendThreshold);
}

void ControlEvents::Closed() {
    StopSendTimer();
    m_events.Clear();
    m_transmitQueue.Clear();
    m_transmitQueue.SetThreshold(0);
}

void ControlEvents::Lost() {
    m_lostReason =
        CoreText(PELORIN_TEXT("SerialPort", "the connection was lost (the device hung up "
                                            "or was unplugged); check the cable and "
                                            "open the port again."));
}

void ControlEvents::RequireOpenToSend() const {
    RequireOpen(PELORIN_TEXT("SerialPort", "Cannot send to %1: %2"));
}

void ControlEvents::RequireOpenToRead() const {
    RequireOpen(PELORIN_TEXT("SerialPort", "Cannot read from %1: %2"));
}

void ControlEvents::RequireOpen(TextSource sentence) const {
    if (m_port.isOpen())
        return;
    throw SerialError(
        CoreText(sentence, {Literal(m_device),
                            m_lostReason.empty()
                                ? CoreText(PELORIN_TEXT("SerialPort", "the port is not open."))
                                : m_lostReason}));
}

void ControlEvents::WatchTransmit(Noticed noticed) {
    if (m_transmitQueue.CrossedBelow())
        m_events.Post(SerialControl::kSendEvent, noticed);
    const auto wait = m_transmitQueue.TimeToCrossing();
    if (!wait) {
        StopSendTimer();
        return;
    }
    // Wake when the projected fall is due; never earlier than the next millisecond.
    m_sendTimerOn = true;
    m_sendTimer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*wait),
                               std::chrono::milliseconds(1)));
}

// A character answered at a time stops no timer: the flag spares a look at the timer's private
// data, most often not in the processor's cache with hundreds of ports.
void ControlEvents::StopSendTimer() {
    if (!m_sendTimerOn)
        return;
    m_sendTimerOn = false;
    m_sendTimer.stop();
}

void ControlEvents::WatchReceive(Noticed noticed) {
    if (StillHolds(SerialControl::kReceiveEvent))
        m_events.Post(SerialControl::kReceiveEvent, noticed);
}

bool ControlEvents::StillHolds(std::int16_t code) const {
    if (!m_port.isOpen())
        return false;
    if (code == SerialControl::kSendEvent)
        return m_sendThreshold > 0;
    return m_receiveThreshold > 0 &&
           m_port.waitingToRead() >= static_cast<std::size_t>(m_receiveThreshold);
}

void ControlEvents::RunHandler(std::int16_t code) {
    m_eventCode = code;
    const SerialControl::EventHandler handler = m_handler; // the handler may replace itself
    const auto run = [&handler] {
        try {
            if (handler)
                handler();
        } catch (...) {
            // A failure ends this event's handling only; it must not unwind through Qt's loop.
        }
    };
    if (m_around)
        m_around(run);
    else
        run();
}
