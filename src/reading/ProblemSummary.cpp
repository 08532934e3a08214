#include "ProblemSummary.h"

#include <algorithm>

std::string ProblemSummary(const std::vector<Problem>& problems, std::size_t listed) {
    if (problems.empty())
        return {};
    const std::size_t count = problems.size();
    std::string text =
        "The format has " + std::to_string(count) + (count == 1 ? " problem: " : " problems: ");
    const std::size_t shown = std::min(listed, count);
    for (std::size_t i = 0; i < shown; ++i) {
        std::string sentence = problems[i].message;
        if (!sentence.empty() && sentence.back() == '.')
            sentence.pop_back();
        text += (i > 0 ? "; " : "") + sentence;
    }
    if (shown < count)
        text += (shown > 0 ? "; and " : "") + std::to_string(count - shown) + " more";
    return text + ".";
}
