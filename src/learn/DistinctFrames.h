#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Each different frame heard once, with how many times and when it came last, in the order they
// were first heard. At most `most` frames are kept: past that, the one heard longest ago goes.
class DistinctFrames {
public:
    using Time = std::chrono::steady_clock::time_point;

    struct Heard {
        std::string frame;
        std::size_t times = 0;
        Time last{};
    };

    explicit DistinctFrames(std::size_t most);

    void Add(const std::string& frame, Time at);
    void Clear();
    const std::vector<Heard>& Frames() const { return m_frames; }

private:
    std::size_t m_most;
    std::vector<Heard> m_frames;
    std::map<std::string, std::size_t> m_index; // frame: its place in m_frames
};
