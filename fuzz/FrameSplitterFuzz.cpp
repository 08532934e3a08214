// The frame splitter: the frames and counts do not depend on how the stream is cut into chunks;
// every byte is in a frame, counted as dropped or still kept; no more than the bound is kept; each
// frame runs from a start marker through the first stop marker after it.
#include "FuzzProperty.h"
#include "capture/FrameSplitter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Run {
    std::vector<std::string> frames;
    std::uint64_t dropped = 0;  // the chunks' own counts, summed
    std::uint64_t overlong = 0; // likewise
    std::uint64_t frameCount = 0;
    std::uint64_t droppedTotal = 0;
    std::uint64_t overlongTotal = 0;
    std::size_t kept = 0;

    bool operator==(const Run& other) const {
        return frames == other.frames && dropped == other.dropped && overlong == other.overlong &&
               frameCount == other.frameCount && droppedTotal == other.droppedTotal &&
               overlongTotal == other.overlongTotal && kept == other.kept;
    }
};

Run Split(std::optional<unsigned char> start, std::optional<unsigned char> stop, std::size_t bound,
          const std::string& stream, const std::vector<std::size_t>& cuts) {
    FrameSplitter splitter(start, stop, bound);
    Run run;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size() || i < cuts.size(); ++i) {
        const std::size_t length =
            i < cuts.size() ? std::min(cuts[i], stream.size() - at) : stream.size() - at;
        const SplitChunk chunk = splitter.Feed(std::string_view(stream).substr(at, length));
        at += length;
        run.frames.insert(run.frames.end(), chunk.frames.begin(), chunk.frames.end());
        run.dropped += chunk.droppedBytes;
        run.overlong += chunk.overlongFrames;
        Check(splitter.KeptSize() <= bound);
    }
    run.frameCount = splitter.Frames();
    run.droppedTotal = splitter.DroppedBytes();
    run.overlongTotal = splitter.OverlongFrames();
    run.kept = splitter.KeptSize();
    return run;
}

void CheckFrames(const Run& run, std::optional<unsigned char> start,
                 std::optional<unsigned char> stop, std::size_t bound, std::size_t streamSize) {
    Check(run.frameCount == run.frames.size());
    Check(run.dropped == run.droppedTotal && run.overlong == run.overlongTotal);
    std::uint64_t inFrames = 0;
    for (const std::string& frame : run.frames) {
        Check(start && !frame.empty() && frame.size() <= bound);
        Check(static_cast<unsigned char>(frame.front()) == *start);
        const std::string inner = frame.substr(1);
        if (stop) {
            Check(!inner.empty() && static_cast<unsigned char>(inner.back()) == *stop);
            Check(inner.find(static_cast<char>(*stop)) == inner.size() - 1);
        } else {
            Check(inner.find(static_cast<char>(*start)) == std::string::npos);
        }
        inFrames += frame.size();
    }
    Check(inFrames + run.droppedTotal + run.kept == streamSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto marker = [&input]() -> std::optional<unsigned char> {
        if (input.ConsumeBool())
            return std::nullopt;
        return input.ConsumeIntegral<unsigned char>();
    };
    const std::optional<unsigned char> start = marker();
    const std::optional<unsigned char> stop = marker();
    const auto bound = input.ConsumeIntegralInRange<std::size_t>(0, 64);
    std::vector<std::size_t> cuts(input.ConsumeIntegralInRange<std::size_t>(0, 32));
    for (std::size_t& cut : cuts)
        cut = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::string stream = input.ConsumeRemainingBytesAsString();

    const Run whole = Split(start, stop, bound, stream, {stream.size()});
    CheckFrames(whole, start, stop, bound, stream.size());
    const Run cut = Split(start, stop, bound, stream, cuts);
    Check(cut == whole);
    const Run byteByByte =
        Split(start, stop, bound, stream, std::vector<std::size_t>(stream.size(), 1));
    Check(byteByByte == whole);
    return 0;
}
