#include "LearningStream.h"

#include "FormatLearner.h"
#include "StreamFrames.h"

#include "capture/FrameSplitter.h"

#include <cstdlib>

LearningStream::LearningStream() : m_distinct(kMostDistinct) {}

bool LearningStream::Feed(Time now, std::string_view bytes) {
    const std::string_view kept = bytes.substr(0, kMostBytes - m_size);
    if (!kept.empty()) {
        m_chunks.emplace_back(now, std::string(kept));
        m_bytes.append(kept);
        m_size += kept.size();
    }
    return !Full();
}

FormatProposal LearningStream::Learn(const FormatFields& base) {
    FormatProposal proposal = LearnFormat(m_bytes, base);
    if (proposal.framesFound)
        CutFrames(proposal);
    return proposal;
}

// The frames are cut again from the first chunk when the markers change; otherwise only the
// chunks that came since the last cut are.
void LearningStream::CutFrames(const FormatProposal& proposal) {
    const auto markers = std::make_pair(proposal.format.startMarker, proposal.format.stopMarker);
    if (m_markers != markers) {
        m_markers = markers;
        m_distinct.Clear();
        m_cutChunks = 0;
        m_partial.clear();
    }
    const auto start = static_cast<unsigned char>(std::atoi(markers.first.c_str()));
    const auto stop = static_cast<unsigned char>(std::atoi(markers.second.c_str()));
    FrameSplitter splitter(start, stop, kLongestFrame);
    // The frame left open by the last cut goes on in the next chunk.
    splitter.Feed(m_partial);
    for (; m_cutChunks < m_chunks.size(); ++m_cutChunks) {
        const auto& [at, chunk] = m_chunks[m_cutChunks];
        for (const std::string& frame : splitter.Feed(chunk).frames)
            m_distinct.Add(frame, at);
    }
    // What the splitter still holds is the start of the next frame: the stream's last bytes.
    m_partial = m_bytes.substr(m_bytes.size() - splitter.KeptSize());
}
