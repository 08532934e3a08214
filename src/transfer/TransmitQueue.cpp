#include "transfer/TransmitQueue.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps rounding noise of the drain arithmetic from counting as one more waiting character.
constexpr double kRoundingSlack = 1e-6;

} // namespace

void TransmitQueue::setCharactersPerSecond(double charactersPerSecond) {
    // Characters already on the line keep their progress at the old rate.
    const Clock::time_point now = line_.now();
    onLine_ = modelledOnLine(now);
    since_ = now;
    charactersPerSecond_ = charactersPerSecond;
}

void TransmitQueue::setThreshold(int characters) {
    threshold_ = characters;
    // A new threshold starts a new watch; the queue itself has not fallen.
    atOrAbove_ = threshold_ > 0 && pending() >= static_cast<std::size_t>(threshold_);
}

void TransmitQueue::clear() {
    buffered_ = 0;
    onLine_ = 0.0;
    since_ = line_.now();
    atOrAbove_ = false;
}

void TransmitQueue::buffered(std::size_t characters) {
    buffered_ += characters;
}

void TransmitQueue::handedOver(std::size_t characters) {
    const std::size_t moved = std::min(characters, buffered_);
    buffered_ -= moved;
    const Clock::time_point now = line_.now();
    onLine_ = modelledOnLine(now) + static_cast<double>(moved);
    since_ = now;
}

double TransmitQueue::modelledOnLine(Clock::time_point at) const {
    const double elapsed = std::chrono::duration<double>(at - since_).count();
    return std::max(0.0, onLine_ - std::max(0.0, elapsed) * charactersPerSecond_);
}

std::size_t TransmitQueue::pending() const {
    const double modelled = std::ceil(modelledOnLine(line_.now()) - kRoundingSlack);
    const std::size_t onLine =
        std::max(line_.driverQueue(), static_cast<std::size_t>(std::max(0.0, modelled)));
    return buffered_ + onLine;
}

bool TransmitQueue::crossedBelow() {
    if (threshold_ <= 0) {
        atOrAbove_ = false;
        return false;
    }
    if (pending() >= static_cast<std::size_t>(threshold_)) {
        atOrAbove_ = true;
        return false;
    }
    const bool fell = atOrAbove_;
    atOrAbove_ = false;
    return fell;
}

std::optional<TransmitQueue::Clock::duration> TransmitQueue::timeToCrossing() const {
    if (!atOrAbove_ || threshold_ <= 0)
        return std::nullopt;
    const double room = static_cast<double>(threshold_) - 1.0 - static_cast<double>(buffered_);
    if (room < 0.0)
        return std::nullopt;
    const double excess = std::max(modelledOnLine(line_.now()) - room,
                                   static_cast<double>(line_.driverQueue()) - room);
    const double seconds = std::max(0.0, excess) / charactersPerSecond_;
    const auto wait = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
    return std::max(wait, Clock::duration(1));
}
