// pelorin-cli sends the default format to N paced virtual displays at once (N = 1, 10, 50, 100,
// 200, 500), side by side in alternating rounds with the same uploads done by the leanest Python
// script of the conversation (pyserial to open the ports, then one selectors loop that keeps of a
// port only its descriptor, its position and the end of what it heard) and, for reference, by N
// programs at once, one port each. After every run each display must have received the exact
// message once more. Reported: the median wall time of each, one pelorin-cli's ratio to its time
// for one display, and the CPU time (user and system) per upload. Fails when a display misses
// its message or a goal is missed: one pelorin-cli at or below the script in wall time and in
// CPU time per upload at every N, and 200 displays within 2.5 times one.
#include "FormatReport.h"
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::size_t> kCounts = {1, 10, 50, 100, 200, 500};
constexpr std::size_t kRatioCount = 200; // the N whose time is held to kTargetRatio times one
// N programs at once are a reference only up to here: 200 or more programs starting at once
// starve the displays they talk to, which on a loaded machine read the wake codes a hundred
// milliseconds late, count those sent meanwhile as a lost answer and say "Ready" again during the
// transfer, which fails the upload.
constexpr std::size_t kMostPrograms = 100;
constexpr int kRounds = 7;
constexpr double kTargetRatio = 2.5;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

pid_t Spawn(const std::vector<std::string>& arguments, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        Fail("fork");
    if (pid == 0) {
        if (outputFd >= 0)
            ::dup2(outputFd, STDOUT_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

// A paced virtual display program; its device path is the end of its first line. Its output goes
// to a file of its own, read to see what it received.
struct Display {
    pid_t pid = -1;
    int output = -1;
    std::string path;
    std::size_t uploads = 0; // the messages it must have received by now
};

Display StartDisplay() {
    char name[] = "/tmp/pelorin-cli-bench-XXXXXX";
    Display display;
    // Not inherited by the uploaders, which have descriptors enough of their own.
    display.output = ::mkostemp(name, O_CLOEXEC);
    if (display.output < 0)
        Fail("mkstemp");
    ::unlink(name);
    display.pid = Spawn({VIRTUAL_DISPLAY, "--pace"}, display.output);
    std::string text;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (text.find('\n') == std::string::npos && Clock::now() < deadline) {
        ::usleep(2'000);
        text = ReadAll(display.output);
    }
    const std::string line = text.substr(0, text.find('\n'));
    const std::size_t at = line.rfind(' ');
    if (at == std::string::npos)
        throw std::runtime_error("the virtual display did not say where it is");
    display.path = line.substr(at + 1);
    return display;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct Run {
    double wallMs;
    double cpuMs;
};

enum class Uploader { OneProgram, Programs, Script };

std::vector<std::string> SendArguments(const std::vector<Display*>& displays) {
    std::vector<std::string> arguments{PELORIN_CLI, "send", "--default", "--quiet"};
    for (const Display* display : displays) {
        arguments.push_back("--port");
        arguments.push_back(display->path);
    }
    return arguments;
}

std::string Hex(const std::string& text) {
    std::string hex;
    char digits[3];
    for (const unsigned char c : text) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

// Runs the uploads to the displays with one kind of uploader; returns when every program has
// ended, after checking that each display received the message.
Run Upload(Uploader uploader, const std::vector<Display*>& displays, const std::string& message,
           const std::string& report) {
    std::vector<std::vector<std::string>> commands;
    if (uploader == Uploader::OneProgram) {
        commands.push_back(SendArguments(displays));
    } else if (uploader == Uploader::Programs) {
        for (Display* display : displays)
            commands.push_back(SendArguments({display}));
    } else {
        std::vector<std::string> script{PYTHON3, LEAN_UPLOAD, Hex(message)};
        for (const Display* display : displays)
            script.push_back(display->path);
        commands.push_back(script);
    }
    const Clock::time_point started = Clock::now();
    std::vector<pid_t> programs;
    for (const auto& command : commands)
        programs.push_back(Spawn(command, -1));
    double cpuMs = 0;
    bool failed = false;
    for (const pid_t pid : programs) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) != pid)
            Fail("wait4");
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    const Clock::time_point ended = Clock::now();
    if (failed)
        throw std::runtime_error(commands.front().front() + " failed with " +
                                 std::to_string(displays.size()) + " displays" +
                                 (uploader == Uploader::Programs ? " (one program each)" : ""));
    for (Display* display : displays) {
        ++display->uploads;
        const std::string output = ReadAll(display->output);
        const std::size_t received = Occurrences(output, report);
        if (received != display->uploads)
            throw std::runtime_error(
                "the display on " + display->path + " received the exact message " +
                std::to_string(received) + " times where " + std::to_string(display->uploads) +
                " uploads went to it; it said:\n" +
                output.substr(output.size() > 3000 ? output.size() - 3000 : 0));
    }
    return {std::chrono::duration<double, std::milli>(ended - started).count(),
            cpuMs / static_cast<double>(displays.size())};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> wall, cpu;
};

} // namespace

int main() {
    std::vector<Display> displays;
    int status = 0;
    try {
        FormatFields fields;
        fields.SetFromRecord(kDefaultFormat);
        const std::string message = EncodeFormat(fields);
        const std::string report = "Format received (" + std::to_string(message.size()) +
                                   " characters), answered \"Done\":\n" + FormatReport(message);
        double loadStart[1] = {0.0};
        getloadavg(loadStart, 1);
        for (std::size_t i = 0; i < kCounts.back(); ++i)
            displays.push_back(StartDisplay());
        const Uploader kinds[] = {Uploader::OneProgram, Uploader::Script, Uploader::Programs};
        std::vector<std::vector<Figures>> figures(kCounts.size(), std::vector<Figures>(3));
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t n = 0; n < kCounts.size(); ++n) {
                std::vector<Display*> used;
                for (std::size_t i = 0; i < kCounts[n]; ++i)
                    used.push_back(&displays[i]);
                // Each round in another order, so that no uploader always follows the same one.
                for (int k = 0; k < 3; ++k) {
                    const int kind = (k + round) % 3;
                    if (kinds[kind] == Uploader::Programs && kCounts[n] > kMostPrograms)
                        continue;
                    const Run run = Upload(kinds[kind], used, message, report);
                    figures[n][kind].wall.push_back(run.wallMs);
                    figures[n][kind].cpu.push_back(run.cpuMs);
                }
            }
        }
        double loadEnd[1] = {0.0};
        getloadavg(loadEnd, 1);
        std::printf("pelorin-cli send --default to N paced virtual displays, medians of %d "
                    "alternating rounds\n"
                    "  displays | one pelorin-cli      | N pelorin-cli | lean script     | CPU "
                    "per upload: pelorin-cli, script\n",
                    kRounds);
        const double one = Median(figures[0][0].wall);
        bool faster = true, cheaper = true;
        double ratio = 0.0;
        std::string table;
        for (std::size_t n = 0; n < kCounts.size(); ++n) {
            const double cli = Median(figures[n][0].wall);
            const double script = Median(figures[n][1].wall);
            const double cliCpu = Median(figures[n][0].cpu);
            const double scriptCpu = Median(figures[n][1].cpu);
            const double programs = figures[n][2].wall.empty() ? 0.0 : Median(figures[n][2].wall);
            faster = faster && cli <= script;
            cheaper = cheaper && cliCpu <= scriptCpu;
            if (kCounts[n] == kRatioCount)
                ratio = cli / one;
            char programsText[32] = "-";
            if (programs > 0.0)
                std::snprintf(programsText, sizeof programsText, "%.0f ms", programs);
            std::printf("  %8zu | %7.1f ms (%5.2fx) | %13s | %12.1f ms | %6.2f ms, %6.2f ms\n",
                        kCounts[n], cli, cli / one, programsText, script, cliCpu, scriptCpu);
            char row[256];
            std::snprintf(
                row, sizeof row,
                "README: | %zu | %.0f ms (%.2f\u00d7) | %s | %.0f ms | %.2f ms, %.2f ms |\n",
                kCounts[n], cli, cli / one, programsText, script, cliCpu, scriptCpu);
            table += row;
        }
        std::printf("  one pelorin-cli at or below the script's time at every N: %s\n"
                    "  CPU per upload at or below the script's at every N: %s\n"
                    "  %zu displays within %.1f times one: %.2f, %s\n"
                    "  every display received the exact message after every run\n",
                    faster ? "met" : "MISSED", cheaper ? "met" : "MISSED", kRatioCount,
                    kTargetRatio, ratio, ratio <= kTargetRatio ? "met" : "MISSED");
        std::printf("README: pelorin-cli send --default to N paced virtual displays at once, "
                    "against the lean script and N programs of one port each; medians of %d "
                    "alternating rounds, load %.1f at the start and %.1f at the end\n"
                    "README: | displays at once | one `pelorin-cli` | N separate `pelorin-cli` | "
                    "lean script | CPU time per upload: `pelorin-cli`, script |\n"
                    "README: |---|---|---|---|---|\n%s",
                    kRounds, loadStart[0], loadEnd[0], table.c_str());
        status = faster && cheaper && ratio <= kTargetRatio ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cli_bench: %s\n", error.what());
        status = 1;
    }
    for (const Display& display : displays) {
        ::kill(display.pid, SIGTERM);
        ::waitpid(display.pid, nullptr, 0);
        ::close(display.output);
    }
    return status;
}
