// Learning a format from a minute at the scale: the virtual scale's session, 600 standard frames,
// clean and with a few bytes of line noise between frames (noise brings more control characters
// for the markers to be tried with). The benchmark reports the time of one learning; after it,
// the median of 21 learnings of each must stay under 50 ms.
#include "ScaleSession.h"
#include "format/DefaultFormat.h"
#include "learn/FormatLearner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kTargetMs = 50;
constexpr int kRuns = 21;

std::string Minute(bool noisy) {
    std::mt19937 random(5);
    std::string bytes;
    for (const ScaleReading& reading : TechnicianMinute()) {
        bytes += BuildScaleFrame(reading);
        if (noisy)
            for (int i = 0; i < 3; ++i)
                bytes += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    return bytes;
}

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

void LearnMinute(benchmark::State& state) {
    const std::string bytes = Minute(state.range(0) != 0);
    const FormatFields base = Defaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(LearnFormat(bytes, base));
    state.SetLabel(state.range(0) ? "600 frames with line noise" : "600 frames");
}

BENCHMARK(LearnMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The median time of one learning, in milliseconds.
double MedianMs(const std::string& bytes) {
    const FormatFields base = Defaults();
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(LearnFormat(bytes, base));
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool met = true;
    for (const bool noisy : {false, true}) {
        const std::string bytes = Minute(noisy);
        const FormatProposal proposal = LearnFormat(bytes, Defaults());
        const double ms = MedianMs(bytes);
        std::printf("learning %zu frames%s: median %.2f ms (target %.0f ms)\n",
                    proposal.stream.frames, noisy ? " with line noise" : "", ms, kTargetMs);
        met = met && proposal.framesFound && ms < kTargetMs;
    }
    return met ? 0 : 1;
}
