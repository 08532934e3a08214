#include "transfer/serial/TransmitQueue.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps rounding noise of the drain arithmetic from counting as one more waiting character.
constexpr double kRoundingSlack = 1e-6;

} // namespace

void TransmitQueue::SetCharactersPerSecond(double charactersPerSecond) {
    // Characters already on the line keep their progress at the old rate.
    const Clock::time_point now = m_line.Now();
    m_onLine = ModelledOnLine(now);
    m_since = now;
    m_charactersPerSecond = charactersPerSecond;
}

void TransmitQueue::SetThreshold(int characters) {
    m_threshold = characters;
    // A new threshold starts a new watch; the queue itself has not fallen.
    m_atOrAbove = m_threshold > 0 && AtOrAbove(m_line.Now());
}

void TransmitQueue::Clear() {
    m_buffered = 0;
    m_onLine = 0.0;
    m_since = m_line.Now();
    m_atOrAbove = false;
    m_driverAtMost = kUnknown; // what another writer may have left in the driver
}

void TransmitQueue::Buffered(std::size_t characters) {
    m_buffered += characters;
    NoteRise(m_line.Now());
}

void TransmitQueue::HandedOver(std::size_t characters) {
    const std::size_t moved = std::min(characters, m_buffered);
    m_buffered -= moved;
    Written(moved);
}

void TransmitQueue::Written(std::size_t characters) {
    const Clock::time_point now = m_line.Now();
    m_onLine = ModelledOnLine(now) + static_cast<double>(characters);
    m_since = now;
    if (m_driverAtMost != kUnknown)
        m_driverAtMost += characters;
    NoteRise(now);
}

void TransmitQueue::NoteRise(Clock::time_point now) {
    // The rise is taken when the characters come, not when the queue is next looked at: on a
    // loaded machine that look may come after the line has already carried it below the
    // threshold, and the fall, the only thing that raises the next send event, must not be lost.
    if (m_threshold > 0 && AtOrAbove(now))
        m_atOrAbove = true;
}

double TransmitQueue::ModelledOnLine(Clock::time_point at) const {
    const double elapsed = std::chrono::duration<double>(at - m_since).count();
    return std::max(0.0, m_onLine - std::max(0.0, elapsed) * m_charactersPerSecond);
}

std::size_t TransmitQueue::ModelledWhole(Clock::time_point at) const {
    const double modelled = std::ceil(ModelledOnLine(at) - kRoundingSlack);
    return static_cast<std::size_t>(std::max(0.0, modelled));
}

std::size_t TransmitQueue::AskDriver() const {
    m_driverAtMost = m_line.DriverQueue();
    return m_driverAtMost;
}

std::size_t TransmitQueue::Pending() const {
    const std::size_t modelled = ModelledWhole(m_line.Now());
    if (m_driverAtMost != kUnknown && m_driverAtMost <= modelled)
        return m_buffered + modelled;
    return m_buffered + std::max(modelled, AskDriver());
}

// Whether at least the threshold waits; a positive threshold is taken.
bool TransmitQueue::AtOrAbove(Clock::time_point at) const {
    const auto threshold = static_cast<std::size_t>(m_threshold);
    if (m_buffered + ModelledWhole(at) >= threshold)
        return true;
    // Only a driver that may hold more than the model says can reach the threshold; a port
    // answered a character at a time would otherwise be asked at every character.
    if (m_driverAtMost != kUnknown && m_buffered + m_driverAtMost < threshold)
        return false;
    return m_buffered + AskDriver() >= threshold;
}

bool TransmitQueue::CrossedBelow() {
    if (m_threshold <= 0) {
        m_atOrAbove = false;
        return false;
    }
    // The queue rises only when characters come, and each rise to the threshold is noted then:
    // below it there is no fall to look for.
    if (!m_atOrAbove)
        return false;
    if (AtOrAbove(m_line.Now()))
        return false;
    m_atOrAbove = false;
    return true;
}

std::optional<TransmitQueue::Clock::duration> TransmitQueue::TimeToCrossing() const {
    if (!m_atOrAbove || m_threshold <= 0)
        return std::nullopt;
    const double room = static_cast<double>(m_threshold) - 1.0 - static_cast<double>(m_buffered);
    if (room < 0.0)
        return std::nullopt;
    const double onLine = ModelledOnLine(m_line.Now());
    double excess = onLine - room;
    // A driver that can hold no more than the room or the model does not move the crossing.
    if (m_driverAtMost == kUnknown || static_cast<double>(m_driverAtMost) > std::max(room, onLine))
        excess = std::max(excess, static_cast<double>(AskDriver()) - room);
    const double seconds = std::max(0.0, excess) / m_charactersPerSecond;
    const auto wait = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
    return std::max(wait, Clock::duration(1));
}
