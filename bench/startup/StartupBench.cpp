// Start-up benchmark: time from process start to the main window's first paint, and peak
// memory, for the program's start-up against a bare dialog with as many child widgets in a
// program that loads Qt Widgets alone. Runs each probe alternately, reports medians, and fails
// when the time's ratio passes 1.1 or the memory's 1.2.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kRuns = 15;
constexpr double kTargetTimeRatio = 1.1;
constexpr double kTargetPeakRatio = 1.2;

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

// Starts the probe, waits for its "painted" line and then for its exit.
bool RunOnce(const char* probe, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* args[] = {const_cast<char*>(probe), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[64];
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    sample.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    sample.peakKilobytes = usage.ru_maxrss;
    return got > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_bench <startup_probe> <bare_dialog_probe>\n");
        return 2;
    }
    const char* probes[2] = {argv[1], argv[2]};
    std::vector<double> times[2];
    std::vector<long> peaks[2];
    // A first run of each warms the file cache and is not counted.
    for (int run = -1; run < kRuns; ++run) {
        for (int m = 0; m < 2; ++m) {
            Sample sample{};
            if (!RunOnce(probes[m], sample)) {
                std::fprintf(stderr, "probe %s failed\n", probes[m]);
                return 1;
            }
            if (run >= 0) {
                times[m].push_back(sample.milliseconds);
                peaks[m].push_back(sample.peakKilobytes);
            }
        }
    }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const long peak[2] = {Median(peaks[0]), Median(peaks[1])};
    const double timeRatio = time[0] / time[1];
    const double peakRatio = static_cast<double>(peak[0]) / static_cast<double>(peak[1]);
    double load[1] = {0.0};
    getloadavg(load, 1);
    std::printf("start-up to first paint, median of %d runs\n", kRuns);
    std::printf("  pelorin     %8.1f ms  %8ld KiB peak\n", time[0], peak[0]);
    std::printf("  bare dialog %8.1f ms  %8ld KiB peak\n", time[1], peak[1]);
    std::printf("  ratio       %8.2f     %8.2f      (targets <= %.1f, <= %.1f)\n", timeRatio,
                peakRatio, kTargetTimeRatio, kTargetPeakRatio);
    const bool met = timeRatio <= kTargetTimeRatio && peakRatio <= kTargetPeakRatio;
    std::printf("  target %s\n", met ? "met" : "MISSED");
    std::printf("README: start-up to the main window's first paint: %.1f ms, %.2f times a bare "
                "dialog with as many widgets (%.1f ms; target 1.1), peak memory %.2f times; "
                "medians of %d alternating runs, load %.1f\n",
                time[0], timeRatio, time[1], peakRatio, kRuns, load[0]);
    return met ? 0 : 1;
}
