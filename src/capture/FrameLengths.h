#pragma once

#include "reading/FormatProblems.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The lengths of the frames a listener cut lately. A format reads frames of one length; an
// instrument that also sends others (an overload message, a unit of another length) makes
// frame-lengths-vary. Times come from the caller (any steady clock).
class FrameLengths {
public:
    using Time = std::chrono::steady_clock::time_point;

    // How long a length seen counts as recent.
    static constexpr std::chrono::seconds kRecent{3};

    void Seen(Time now, std::size_t length);
    // The lengths seen in the last kRecent, shortest first.
    std::vector<std::size_t> Recent(Time now) const;

private:
    // Few lengths are told apart; the oldest goes first when more come.
    static constexpr std::size_t kKept = 16;

    std::vector<std::pair<std::size_t, Time>> m_lastSeen; // length, when last seen
};

// frame-lengths-vary for frames of two or more lengths, with Total length when it is a number;
// nothing for fewer.
std::optional<Problem> FrameLengthsProblem(const std::vector<std::size_t>& lengths,
                                           std::optional<std::size_t> totalLength);
// The same as a line's hint: a clause, lowercase in English.
std::optional<CoreText> FrameLengthsHint(const std::vector<std::size_t>& lengths,
                                         std::optional<std::size_t> totalLength);
