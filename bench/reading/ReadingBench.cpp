// Reading frames with a format: the virtual scale's minute at the scale (600 standard frames,
// the weight walking, motion, net and tare among them) read one after another with the default
// format, its view built once, as a listener reads what it hears. For reference, the same with the
// view built for every frame, as a reading of one frame does. After the benchmarks, the median of
// 21 passes over the 600 frames must stay under 1 µs a frame.
#include "ScaleFrame.h"
#include "ScaleSession.h"
#include "format/DefaultFormat.h"
#include "reading/FormatReading.h"
#include "reading/FormatView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kTargetMicroseconds = 1.0;
constexpr int kPasses = 21;

std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    for (const ScaleReading& reading : TechnicianMinute())
        frames.push_back(BuildScaleFrame(reading));
    return frames;
}

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

void ReadWithOneView(benchmark::State& state) {
    const std::vector<std::string> frames = Frames();
    const FormatView view(Defaults());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFormat(view, frames[next]));
        next = (next + 1) % frames.size();
    }
}

void ReadWithAViewEachFrame(benchmark::State& state) {
    const std::vector<std::string> frames = Frames();
    const FormatFields fields = Defaults();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFormat(fields, frames[next]));
        next = (next + 1) % frames.size();
    }
}

BENCHMARK(ReadWithOneView);
BENCHMARK(ReadWithAViewEachFrame);

// The median time of one frame over whole passes, in microseconds.
double MedianMicroseconds(const std::vector<std::string>& frames) {
    const FormatView view(Defaults());
    std::vector<double> times;
    for (int i = 0; i < kPasses; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& frame : frames)
            benchmark::DoNotOptimize(ReadFormat(view, frame));
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count() /
            static_cast<double>(frames.size()));
    }
    std::nth_element(times.begin(), times.begin() + kPasses / 2, times.end());
    return times[kPasses / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::vector<std::string> frames = Frames();
    const double us = MedianMicroseconds(frames);
    std::printf("reading %zu frames with the default format's view: median %.3f us a frame "
                "(target %.1f us)\n",
                frames.size(), us, kTargetMicroseconds);
    return us <= kTargetMicroseconds ? 0 : 1;
}
