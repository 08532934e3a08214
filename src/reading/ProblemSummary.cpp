#include "ProblemSummary.h"

#include "format/FormatNumber.h"

#include <algorithm>

CoreText ProblemSummary(const std::vector<Problem>& problems, std::size_t listed) {
    if (problems.empty())
        return {};
    const std::size_t count = problems.size();
    const std::size_t shown = std::min(listed, count);
    const CoreText total = Literal(static_cast<long long>(count));
    const CoreText more = Literal(static_cast<long long>(count - shown));
    if (shown == 0)
        return {PELORIN_TEXT("Problems", "The format has %1 problems: %2 more."), {total, more}};
    // The sentences joined by "; ", each without its full stop.
    CoreText sentences = problems[0].message.Finished(CoreText::Finish::WithoutFinalStop);
    for (std::size_t i = 1; i < shown; ++i)
        sentences = CoreText::Joined(
            "%1; %2",
            {sentences, problems[i].message.Finished(CoreText::Finish::WithoutFinalStop)});
    if (shown < count)
        return {PELORIN_TEXT("Problems", "The format has %1 problems: %2; and %3 more."),
                {total, sentences, more}};
    if (count == 1)
        return {PELORIN_TEXT("Problems", "The format has 1 problem: %1."), {sentences}};
    return {PELORIN_TEXT("Problems", "The format has %1 problems: %2."), {total, sentences}};
}
