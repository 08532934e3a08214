#include "transfer/serial/SerialEventQueue.h"

#include <algorithm>
#include <utility>

SerialEventQueue::SerialEventQueue(Condition stillHolds, Delivery deliver, Later later)
    : m_stillHolds(std::move(stillHolds)), m_deliver(std::move(deliver)),
      m_later(std::move(later)) {}

void SerialEventQueue::Post(std::int16_t code, Noticed noticed) {
    if (std::find(m_waiting.begin(), m_waiting.end(), code) == m_waiting.end())
        m_waiting.push_back(code);
    // Straight from the loop with no handler running, a pass through the loop would only add
    // its own delay before the reaction.
    if (noticed == Noticed::FromLoop && !m_delivering)
        DeliverNext();
    else
        ScheduleDelivery();
}

void SerialEventQueue::Clear() {
    m_waiting.clear();
}

void SerialEventQueue::ScheduleDelivery() {
    if (m_scheduled || m_delivering)
        return;
    m_scheduled = true;
    m_later([this] {
        m_scheduled = false;
        DeliverNext();
    });
}

void SerialEventQueue::DeliverNext() {
    // A nested event loop inside the handler must not start another event.
    if (m_delivering)
        return;
    while (!m_waiting.empty()) {
        const std::int16_t code = m_waiting.front();
        m_waiting.pop_front();
        if (!m_stillHolds(code))
            continue;
        m_delivering = true;
        m_deliver(code);
        m_delivering = false;
        break;
    }
    if (!m_waiting.empty())
        ScheduleDelivery();
}
