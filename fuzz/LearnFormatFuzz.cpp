// The learner, on any bytes: it never fails, never changes the base without frames, and a format
// it learned from the built-in one has none of the problems a format can have on its own, nor
// any on the frames it learned from but a weight that is no number and a unit it could not tell;
// every value it decided is told with evidence. Frames it takes as over capacity while they show
// a number never shape the Weight: without them the same Weight is learned.
#include "format/DefaultFormat.h"
#include "learn/FormatLearner.h"
#include "learn/StreamFrames.h"
#include "reading/FormatGroups.h"
#include "reading/FormatProblems.h"
#include "reading/FormatReading.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const Problem& problem) {
    std::fprintf(stderr, "%s: %s\n", what, problem.message.English().c_str());
    std::abort();
}

void Said(bool property, const char* broken) {
    if (!property) {
        std::fprintf(stderr, "%s\n", broken);
        std::abort();
    }
}

// Where the weight is, learned from the frames (not the base's, kept or left unused).
bool LearnedWeight(const FormatProposal& proposal) {
    const std::size_t index = RowOf(&FormatFields::weightIndex);
    for (const LearnedValue& value : proposal.decided)
        if (value.row == index)
            return true;
    return false;
}

// The frames of the usual length, back to back.
std::string Joined(const StreamFrames& stream, const std::vector<std::size_t>& leftOut) {
    std::string bytes;
    std::size_t next = 0;
    for (std::size_t i = 0; i < stream.frames.size(); ++i) {
        if (next < leftOut.size() && leftOut[next] == i) {
            ++next;
            continue;
        }
        bytes += stream.frames[i];
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormatFields base;
    base.SetFromRecord(kDefaultFormat);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FormatProposal proposal = LearnFormat(bytes, base);
    if (!proposal.framesFound) {
        Said(proposal.format == base, "the base changed without frames");
        return 0;
    }
    for (const Problem& problem : FormatProblems(proposal.format))
        Fail("learned a format with a problem", problem);
    for (const LearnedValue& value : proposal.decided)
        Said(!value.evidence.empty(), "a value decided without evidence");
    if (proposal.WeightUnreadable())
        return 0;
    const StreamFrames stream = FindStreamFrames(bytes);
    for (const std::string& frame : stream.frames)
        for (const Problem& problem : ReadFormat(proposal.format, frame).problems)
            if (problem.code != ProblemCode::WeightNotNumber &&
                problem.code != ProblemCode::UnknownUnit)
                Fail("a problem on a frame learned from", problem);

    // Over capacity with a number: left out, the same Weight.
    const std::string frames = Joined(stream, {});
    const FormatProposal whole = LearnFormat(frames, base);
    if (whole.overloadWithWeight.empty())
        return 0;
    const FormatProposal without =
        LearnFormat(Joined(FindStreamFrames(frames), whole.overloadWithWeight), base);
    const bool comparable = LearnedWeight(whole) && LearnedWeight(without) &&
                            without.overloadWithWeight.empty() &&
                            without.format.startMarker == whole.format.startMarker &&
                            without.format.stopMarker == whole.format.stopMarker &&
                            without.format.totalLength == whole.format.totalLength;
    if (comparable)
        Said(without.format.weightIndex == whole.format.weightIndex &&
                 without.format.weightLength == whole.format.weightLength,
             "frames over capacity with a number shaped the Weight");
    return 0;
}
