#pragma once

#include <cstdint>
#include <deque>
#include <functional>

// The serial control's events on their way to its one handler, so that no handling ever starts
// inside another. An event is delivered where it was noticed only when the event loop itself
// noticed it and no handler runs; one that arises inside a call of the control (which the handler
// itself may be making) or while the handler runs, even inside a loop of its own, waits for a
// later pass through the event loop. Each event code waits at most once, one event is delivered
// per pass, and one whose condition has passed by its turn (text already read, threshold set to
// 0) is dropped.
class SerialEventQueue {
public:
    enum class Noticed { InCall, FromLoop };

    using Condition = std::function<bool(std::int16_t code)>;
    // Runs the handler for one event; must not throw.
    using Delivery = std::function<void(std::int16_t code)>;
    // Runs the task on a later pass through the event loop.
    using Later = std::function<void(std::function<void()> task)>;

    SerialEventQueue(Condition stillHolds, Delivery deliver, Later later);

    void Post(std::int16_t code, Noticed noticed);
    // Forgets every waiting event (the port closed).
    void Clear();

private:
    void ScheduleDelivery();
    void DeliverNext();

    Condition m_stillHolds;
    Delivery m_deliver;
    Later m_later;
    std::deque<std::int16_t> m_waiting;
    bool m_scheduled = false;
    bool m_delivering = false;
};
