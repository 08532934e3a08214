// The learner, on any bytes: it never fails, never changes the base without frames, and a format
// it learned from the built-in one has none of the problems a format can have on its own; every
// value it decided is told with evidence.
#include "FuzzProperty.h"
#include "format/DefaultFormat.h"
#include "learn/FormatLearner.h"
#include "reading/FormatProblems.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormatFields base;
    base.SetFromRecord(kDefaultFormat);
    const FormatProposal proposal =
        LearnFormat(std::string_view(reinterpret_cast<const char*>(data), size), base);
    if (!proposal.framesFound) {
        Check(proposal.format == base);
        return 0;
    }
    for (const Problem& problem : FormatProblems(proposal.format)) {
        std::fprintf(stderr, "learned a format with a problem: %s\n",
                     problem.message.English().c_str());
        std::abort();
    }
    for (const LearnedValue& value : proposal.decided)
        Check(!value.evidence.empty());
    return 0;
}
