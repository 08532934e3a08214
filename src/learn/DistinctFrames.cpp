#include "DistinctFrames.h"

#include <algorithm>

DistinctFrames::DistinctFrames(std::size_t most) : m_most(most) {}

void DistinctFrames::Add(const std::string& frame, Time at) {
    if (const auto known = m_index.find(frame); known != m_index.end()) {
        Heard& heard = m_frames[known->second];
        ++heard.times;
        heard.last = at;
        return;
    }
    if (m_frames.size() == m_most && m_most > 0) {
        const auto oldest =
            std::min_element(m_frames.begin(), m_frames.end(),
                             [](const Heard& a, const Heard& b) { return a.last < b.last; });
        m_frames.erase(oldest);
        m_index.clear();
        for (std::size_t i = 0; i < m_frames.size(); ++i)
            m_index[m_frames[i].frame] = i;
    }
    if (m_most == 0)
        return;
    m_index[frame] = m_frames.size();
    m_frames.push_back({frame, 1, at});
}

void DistinctFrames::Clear() {
    m_frames.clear();
    m_index.clear();
}
