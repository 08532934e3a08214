#include "CaptureSession.h"

#include <algorithm>

CaptureSession::CaptureSession(Time listeningSince, const CaptureMarkers& markers)
    : m_since(listeningSince), m_start(markers.start), m_stop(markers.stop),
      m_splitter(markers.start, markers.stop, markers.bound), m_hints(listeningSince, markers) {
    m_bucketNumbers.fill(-1);
}

bool CaptureSession::ChangeLength(const CaptureMarkers& markers) {
    if (markers.start != m_start || markers.stop != m_stop)
        return false;
    m_splitter.SetBound(markers.bound);
    m_hints.ChangeLength(markers);
    m_changed = true;
    return true;
}

std::vector<std::string> CaptureSession::Received(Time now, std::string_view bytes) {
    if (bytes.empty())
        return {};
    SplitChunk split = m_splitter.Feed(bytes);
    m_hints.Received(now, bytes, split);
    if (!split.frames.empty()) {
        CountFrames(now, split.frames.size());
        m_latest = split.frames.back();
    }
    m_changed = true;
    return std::move(split.frames);
}

void CaptureSession::PortErrorsReported(Time now, PortErrorFlags errors) {
    m_hints.PortErrorsReported(now, errors);
    m_changed = true;
}

std::int64_t CaptureSession::BucketOf(Time now) const {
    return std::max<std::int64_t>(0, (now - m_since) / kBucketLength);
}

void CaptureSession::CountFrames(Time now, std::size_t frames) {
    const std::int64_t bucket = BucketOf(now);
    const std::size_t slot = static_cast<std::size_t>(bucket) % kRateBuckets;
    if (m_bucketNumbers[slot] != bucket) {
        m_bucketNumbers[slot] = bucket;
        m_bucketFrames[slot] = 0;
    }
    m_bucketFrames[slot] += frames;
}

double CaptureSession::FramesPerSecond(Time now) const {
    const std::int64_t current = BucketOf(now);
    std::uint64_t frames = 0;
    for (std::size_t i = 0; i < kRateBuckets; ++i)
        if (m_bucketNumbers[i] >= 0 && current - m_bucketNumbers[i] < std::int64_t{kRateBuckets})
            frames += m_bucketFrames[i];
    // The window is the last whole buckets and the current one so far, no longer than the session.
    const auto window = std::min<std::chrono::duration<double>>(
        now - m_since, (kRateBuckets - 1) * kBucketLength + (now - m_since) % kBucketLength);
    if (window.count() <= 0)
        return 0.0;
    return static_cast<double>(frames) / window.count();
}

CaptureSession::Time CaptureSession::NextDraw() const {
    if (!m_lastDraw)
        return m_since;
    return *m_lastDraw + (m_changed ? kDrawInterval : kIdleDrawInterval);
}

void CaptureSession::Drawn(Time now) {
    m_lastDraw = now;
    m_changed = false;
}
