// A receive event on a line that brings only noise: its cost and the memory the session holds
// must not depend on how much noise came before. KeepEverything shows, for comparison, what
// searching every marker-free character again on each event would cost.

#include "transfer/UploadSession.h"
#include "transfer/UploadTexts.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kChunk = 16;       // characters a receive event brings in the timed loop
constexpr std::size_t kFeedChunk = 1024; // characters per event while the noise builds up

// Lower-case letters and digits: no marker can form from them.
std::string Noise(std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        text += "abcdefghijklmnopqrstuvwxyz0123456789"[i * 7 % 36];
    }
    return text;
}

// A port that answers every read with the same noise and raises only receive events.
class NoiseControl : public SerialControl {
public:
    std::string received;

    void setPortNumber(std::int16_t) override {}
    void SetPortName(const std::string&) override {}
    void setLineSettings(const std::string&) override {}
    void setSendThreshold(std::int16_t) override {}
    void setReceiveThreshold(std::int16_t) override {}
    void setOpen(bool) override {}
    bool isOpen() const override { return true; }
    void writeText(const std::string&) override {}
    std::string readText() override { return received; }
    std::int16_t eventCode() const override { return kReceiveEvent; }
    void SetEventHandler(EventHandler) override {}
};

class NullOwner : public UploadOwner {
public:
    void ShowProgress(int) override {}
    void SetStartEnabled(bool) override {}
    void ShowMessageBox(const CoreText&, const std::string&) override {}
    void EndWithOk() override {}
};

// Allocated bytes, large blocks (which malloc maps separately) included.
std::size_t HeapInUse() {
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void ReceiveAfterNoise(benchmark::State& state) {
    const auto noise = static_cast<std::size_t>(state.range(0));
    const std::size_t heapBefore = HeapInUse();
    NoiseControl control;
    NullOwner owner;
    UploadSession session(control, owner, {}, [](std::chrono::milliseconds) {});
    session.start(std::int16_t{3});
    control.received = Noise(kFeedChunk);
    for (std::size_t fed = 0; fed < noise; fed += kFeedChunk) {
        session.handleSerialEvent();
    }
    control.received = Noise(kChunk);
    for (auto _ : state) {
        session.handleSerialEvent();
        benchmark::DoNotOptimize(session.receiveBuffer().data());
    }
    state.counters["buffer_bytes"] = static_cast<double>(session.receiveBuffer().capacity());
    state.counters["heap_held"] = static_cast<double>(HeapInUse() - heapBefore);
}

void KeepEverything(benchmark::State& state) {
    const std::size_t heapBefore = HeapInUse();
    const auto noise = static_cast<std::size_t>(state.range(0));
    std::string buffer = Noise(noise + kChunk);
    buffer.resize(noise);
    const std::string chunk = Noise(kChunk);
    for (auto _ : state) {
        buffer += chunk;
        benchmark::DoNotOptimize(FindFirstMarker(buffer));
        buffer.resize(noise); // the same amount of noise before every event
    }
    state.counters["buffer_bytes"] = static_cast<double>(buffer.capacity());
    state.counters["heap_held"] = static_cast<double>(HeapInUse() - heapBefore);
}

constexpr std::int64_t kOneKilobyte = 1024;
constexpr std::int64_t kTenMegabytes = 10 * 1024 * 1024;

} // namespace

BENCHMARK(ReceiveAfterNoise)->Arg(kOneKilobyte)->Arg(kTenMegabytes);
BENCHMARK(KeepEverything)->Arg(kOneKilobyte)->Arg(kTenMegabytes);

BENCHMARK_MAIN();
