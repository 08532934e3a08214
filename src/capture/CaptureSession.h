#pragma once

#include "CaptureMarkers.h"
#include "FrameSplitter.h"
#include "LineQualityHints.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One listening session as the user follows it: the bytes of the line go through the splitter
// and the hints; the session keeps the latest complete frame, the counts of frames and of
// dropped bytes, the frame rate, and says when the view is due to be drawn again. Times come
// from the caller (any steady clock).
//
// Drawing is paced: after a draw, the next is due no sooner than 100 ms later, so the view is
// drawn at most about 10 times a second whatever the frame rate; with nothing new it is drawn
// again every 500 ms, for the rate and the hint, which change with time alone.
class CaptureSession {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::milliseconds kDrawInterval{100};
    static constexpr std::chrono::milliseconds kIdleDrawInterval{500};

    CaptureSession(Time listeningSince, const CaptureMarkers& markers);

    // Returns the frames the bytes completed, oldest first.
    std::vector<std::string> Received(Time now, std::string_view bytes);
    void PortErrorsReported(Time now, PortErrorFlags errors);
    // Whether the session can go on with these markers: the start and stop markers are its own,
    // only Total length (and the bound) differ. Then frames are cut and judged with them from
    // here on, and the counts, the rate and the latest frame stay; otherwise nothing changes.
    bool ChangeLength(const CaptureMarkers& markers);

    // The latest complete frame (Latin-1 bytes as received), once one came.
    const std::optional<std::string>& LatestFrame() const { return m_latest; }
    std::uint64_t Frames() const { return m_splitter.Frames(); }
    std::uint64_t DroppedBytes() const { return m_splitter.DroppedBytes(); }
    // Frames a second over the last 2 s (or since listening began, when that is less).
    double FramesPerSecond(Time now) const;
    std::optional<LineHint> Hint(Time now) const { return m_hints.Current(now); }
    // frame-lengths-vary while frames of two or more lengths come.
    std::optional<Problem> LengthsProblem(Time now) const { return m_hints.LengthsProblem(now); }

    // When the view should next be drawn: at once, or later.
    Time NextDraw() const;
    // The view was drawn at `now` from what the session holds.
    void Drawn(Time now);

private:
    static constexpr std::size_t kRateBuckets = 10; // of 200 ms: the last 2 s
    static constexpr std::chrono::milliseconds kBucketLength{200};

    void CountFrames(Time now, std::size_t frames);
    std::int64_t BucketOf(Time now) const;

    Time m_since;
    std::optional<unsigned char> m_start;
    std::optional<unsigned char> m_stop;
    FrameSplitter m_splitter;
    LineQualityHints m_hints;
    std::optional<std::string> m_latest;
    // Frames counted per bucket; m_bucketNumbers says which 200 ms of the session each holds.
    std::array<std::uint64_t, kRateBuckets> m_bucketFrames{};
    std::array<std::int64_t, kRateBuckets> m_bucketNumbers{};
    std::optional<Time> m_lastDraw;
    bool m_changed = true;
};
