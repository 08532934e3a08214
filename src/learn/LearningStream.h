#pragma once

#include "DistinctFrames.h"
#include "LearnedFormat.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a learning keeps while it listens: every byte heard (up to kMostBytes), in chunks with the
// time each came, and the distinct frames among them as the latest proposal's markers cut them.
// Times come from the caller.
class LearningStream {
public:
    using Time = DistinctFrames::Time;

    static constexpr std::size_t kMostBytes = 1 << 20;
    static constexpr std::size_t kMostDistinct = 300;

    LearningStream();

    // Keeps what fits; false once the stream is full.
    bool Feed(Time now, std::string_view bytes);
    bool Full() const { return m_size == kMostBytes; }
    std::size_t Size() const { return m_size; }

    // Learns from everything heard so far, and brings the distinct frames up to date.
    FormatProposal Learn(const FormatFields& base);
    const std::vector<DistinctFrames::Heard>& Distinct() const { return m_distinct.Frames(); }

private:
    void CutFrames(const FormatProposal& proposal);

    std::vector<std::pair<Time, std::string>> m_chunks;
    std::size_t m_size = 0;
    std::string m_bytes;
    DistinctFrames m_distinct;
    std::optional<std::pair<std::string, std::string>> m_markers; // start, stop: as last cut
    std::size_t m_cutChunks = 0;                                  // chunks cut so far
    std::string m_partial;                                        // a frame still open
};
