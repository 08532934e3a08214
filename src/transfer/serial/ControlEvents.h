#pragma once

#include "transfer/SerialControl.h"
#include "transfer/serial/SerialEventQueue.h"
#include "transfer/serial/TransmitQueue.h"

#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class QObject;

// What the serial controls of every system share: the port chosen, the thresholds, the event
// handler and the delivery of its events, the transmit model with the timer that watches it, and
// the failures that do not depend on the port. The control tells whether its port is open and
// how many characters wait to be read, and says when the port opens, closes or is lost.
class ControlEvents {
public:
    using Noticed = SerialEventQueue::Noticed;

    struct PortState {
        std::function<bool()> isOpen;
        std::function<std::size_t()> waitingToRead;
    };
    // Runs one event's handler (the call it is given), with whatever the control must do around
    // it.
    using AroundHandler = std::function<void(const std::function<void()>& runHandler)>;

    // Events are delivered on the owner's thread; the line gives the transmit model its clock and
    // the driver's queue.
    ControlEvents(QObject* owner, const TransmitLine& line, PortState port,
                  AroundHandler around = {});

    // The operations of SerialControl that are the same on every system.
    void setPortNumber(std::int16_t number);
    void SetPortName(const std::string& name);
    void setSendThreshold(std::int16_t characters);
    void setReceiveThreshold(std::int16_t characters);
    std::int16_t eventCode() const { return m_eventCode; }
    void SetEventHandler(SerialControl::EventHandler handler) { m_handler = std::move(handler); }

    const std::string& Device() const { return m_device; }
    TransmitQueue& Transmit() { return m_transmitQueue; }

    // The port is about to open: a loss reported before is forgotten.
    void Opening() { m_lostReason = {}; }
    // The port has opened, its line carrying so many characters a second.
    void Opened(double charactersPerSecond);
    // The port has closed; nothing waits any more.
    void Closed();
    // The device went away while open; the control closes the port after this. The reason, if
    // given, says how (a control that knows more than that the device hung up).
    void Lost();
    void Lost(CoreText reason) { m_lostReason = std::move(reason); }
    // Throw unless the port is open, saying why it is not.
    void RequireOpenToSend() const;
    void RequireOpenToRead() const;

    // Looks at the transmit queue and the input after a change, and posts what they call for.
    void WatchTransmit(Noticed noticed);
    void WatchReceive(Noticed noticed);

private:
    void RequireOpen(TextSource sentence) const;
    bool StillHolds(std::int16_t code) const;
    void StopSendTimer();
    void RunHandler(std::int16_t code);

    PortState m_port;
    AroundHandler m_around;
    std::string m_device;
    int m_sendThreshold = 0;
    int m_receiveThreshold = 0;
    CoreText m_lostReason; // set when the device went away while open
    SerialControl::EventHandler m_handler;
    std::int16_t m_eventCode = 0;
    TransmitQueue m_transmitQueue;
    QTimer m_sendTimer;
    bool m_sendTimerOn = false; // started and neither stopped nor fired since
    SerialEventQueue m_events;
};
