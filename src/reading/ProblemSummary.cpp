#include "ProblemSummary.h"

#include "format/FormatNumber.h"

#include <algorithm>

CoreText ProblemSummary(const std::vector<Problem>& problems, std::size_t listed) {
    if (problems.empty())
        return {};
    const std::size_t count = problems.size();
    const std::size_t shown = std::min(listed, count);
    const int total = static_cast<int>(count);
    const CoreText more = Literal(static_cast<long long>(count - shown));
    if (shown == 0)
        return CoreText::Counted(PELORIN_COUNTED("Problems", "The format has %n problems: %1 more.",
                                                 "The format has %n problem: %1 more."),
                                 total, {more});
    // The sentences joined by "; ", each without its full stop.
    CoreText sentences = problems[0].message.Finished(CoreText::Finish::WithoutFinalStop);
    for (std::size_t i = 1; i < shown; ++i)
        sentences = CoreText::Joined(
            "%1; %2",
            {sentences, problems[i].message.Finished(CoreText::Finish::WithoutFinalStop)});
    if (shown < count)
        return CoreText::Counted(PELORIN_COUNTED("Problems",
                                                 "The format has %n problems: %1; and %2 more.",
                                                 "The format has %n problem: %1; and %2 more."),
                                 total, {sentences, more});
    return CoreText::Counted(PELORIN_COUNTED("Problems", "The format has %n problems: %1.",
                                             "The format has %n problem: %1."),
                             total, {sentences});
}
