#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

// What the transmit model reads from the outside world: a clock and the driver's own count of
// queued characters. The serial layer gives the steady clock and TIOCOUTQ; tests set both.
class TransmitLine {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~TransmitLine() = default;
    virtual Clock::time_point now() const = 0;
    // Characters the driver reports still queued; 0 where it cannot tell (a pty always says 0).
    virtual std::size_t driverQueue() const = 0;
};

// The characters still waiting to be transmitted, and the send event's moment: when they fall
// from at least the threshold to below it. Neither Qt nor the driver knows what is still on its
// way to the wire, so characters handed to the driver are taken to leave at the line's rate:
//   waiting = application buffer + max(driver queue, handed over - elapsed * characters a second)
class TransmitQueue {
public:
    using Clock = TransmitLine::Clock;

    explicit TransmitQueue(const TransmitLine& line) : line_(line) {}

    void setCharactersPerSecond(double charactersPerSecond);
    // 0 or less: no send events.
    void setThreshold(int characters);
    // The port was opened or closed: nothing waits.
    void clear();

    // Characters accepted into the application's buffer.
    void buffered(std::size_t characters);
    // Characters moved from the application's buffer to the driver.
    void handedOver(std::size_t characters);

    std::size_t pending() const;
    // Looks at the queue now: true once for each fall from at least the threshold to below it.
    bool crossedBelow();
    // How long from now until the queue can fall below the threshold if nothing else happens;
    // nothing when no fall is awaited or only a hand-over to the driver can bring it.
    std::optional<Clock::duration> timeToCrossing() const;

private:
    double modelledOnLine(Clock::time_point at) const;

    const TransmitLine& line_;
    double charactersPerSecond_ = 960.0;
    int threshold_ = 0;
    bool atOrAbove_ = false;
    std::size_t buffered_ = 0;
    double onLine_ = 0.0; // handed to the driver and not yet sent, as of since_
    Clock::time_point since_{};
};
