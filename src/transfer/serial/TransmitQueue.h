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
    virtual Clock::time_point Now() const = 0;
    // Characters the driver reports still queued; 0 where it cannot tell (a pty always says 0).
    virtual std::size_t DriverQueue() const = 0;
};

// The characters still waiting to be transmitted, and the send event's moment: when they fall
// from at least the threshold to below it. Neither Qt nor the driver knows what is still on its
// way to the wire, so characters handed to the driver are taken to leave at the line's rate:
//   waiting = application buffer + max(driver queue, handed over - elapsed * characters a second)
// The driver's queue is asked only where its answer can change what the threshold decides: it
// can hold no more than it said last time and what it was handed since.
class TransmitQueue {
public:
    using Clock = TransmitLine::Clock;

    explicit TransmitQueue(const TransmitLine& line) : m_line(line) {}

    void SetCharactersPerSecond(double charactersPerSecond);
    // 0 or less: no send events.
    void SetThreshold(int characters);
    // The port was opened or closed: nothing waits.
    void Clear();

    // Characters accepted into the application's buffer.
    void Buffered(std::size_t characters);
    // Characters moved from the application's buffer to the driver.
    void HandedOver(std::size_t characters);
    // Characters given to the driver at once, never in the application's buffer.
    void Written(std::size_t characters);

    std::size_t Pending() const;
    // Looks at the queue now: true once for each fall from at least the threshold to below it.
    bool CrossedBelow();
    // How long from now until the queue can fall below the threshold if nothing else happens;
    // nothing when no fall is awaited or only a hand-over to the driver can bring it.
    std::optional<Clock::duration> TimeToCrossing() const;

private:
    double ModelledOnLine(Clock::time_point at) const;
    std::size_t ModelledWhole(Clock::time_point at) const;
    bool AtOrAbove(Clock::time_point at) const;
    std::size_t AskDriver() const;
    void NoteRise(Clock::time_point now);

    const TransmitLine& m_line;
    double m_charactersPerSecond = 960.0;
    int m_threshold = 0;
    bool m_atOrAbove = false;
    std::size_t m_buffered = 0;
    double m_onLine = 0.0; // handed to the driver and not yet sent, as of m_since
    Clock::time_point m_since{};
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    // The most the driver can report now; unknown until it is first asked after an open.
    mutable std::size_t m_driverAtMost = kUnknown;
};
