// pelorin-cli sends the default format to ten virtual displays paced at 19200 baud at once, and
// to one of them alone, in alternating rounds. Reported: the median wall time of each, their
// ratio (the uploads share one event loop, so ten should take hardly longer than one), and the
// program's CPU time (user and system) per upload. For reference, the same ten uploads by ten
// programs at once, one port each: what the displays and the machine alone add.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDisplays = 10;
constexpr int kRounds = 9;
constexpr double kTargetRatio = 1.1;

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
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// A paced virtual display program; its device path is the end of its first line.
struct Display {
    pid_t pid = -1;
    std::string path;
};

// Its output goes to a file, which nobody has to keep reading.
Display StartDisplay() {
    char name[] = "/tmp/pelorin-cli-bench-XXXXXX";
    const int file = ::mkstemp(name);
    if (file < 0)
        Fail("mkstemp");
    ::unlink(name);
    Display display;
    display.pid = Spawn({VIRTUAL_DISPLAY, "--pace"}, file);
    std::string text;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (text.find('\n') == std::string::npos && Clock::now() < deadline) {
        ::usleep(10'000);
        char buffer[256];
        const ssize_t got = ::pread(file, buffer, sizeof buffer, 0);
        text.assign(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(file);
    const std::string line = text.substr(0, text.find('\n'));
    const std::size_t at = line.rfind(' ');
    if (at == std::string::npos)
        throw std::runtime_error("the virtual display did not say where it is");
    display.path = line.substr(at + 1);
    return display;
}

struct Run {
    double wallMs;
    double cpuMs;
};

std::vector<std::string> SendArguments(const std::vector<Display>& displays) {
    std::vector<std::string> arguments{PELORIN_CLI, "send", "--default", "--quiet"};
    for (const Display& display : displays) {
        arguments.push_back("--port");
        arguments.push_back(display.path);
    }
    return arguments;
}

// Runs one program for each group of displays, all at once; returns when every one has ended.
Run SendAtOnce(const std::vector<std::vector<Display>>& groups) {
    const Clock::time_point started = Clock::now();
    std::vector<pid_t> programs;
    for (const auto& group : groups)
        programs.push_back(Spawn(SendArguments(group), -1));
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
        throw std::runtime_error("pelorin-cli failed");
    return {std::chrono::duration<double, std::milli>(ended - started).count(), cpuMs};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    std::vector<Display> displays;
    int status = 0;
    try {
        for (int i = 0; i < kDisplays; ++i)
            displays.push_back(StartDisplay());
        std::vector<std::vector<Display>> each;
        for (const Display& display : displays)
            each.push_back({display});
        std::vector<double> aloneWall, aloneCpu, allWall, allCpu, eachWall, eachCpu;
        for (int round = 0; round < kRounds; ++round) {
            const Run alone = SendAtOnce({each.front()});
            const Run all = SendAtOnce({displays});
            const Run apart = SendAtOnce(each);
            aloneWall.push_back(alone.wallMs);
            aloneCpu.push_back(alone.cpuMs);
            allWall.push_back(all.wallMs);
            allCpu.push_back(all.cpuMs / kDisplays);
            eachWall.push_back(apart.wallMs);
            eachCpu.push_back(apart.cpuMs / kDisplays);
        }
        const double ratio = Median(allWall) / Median(aloneWall);
        std::printf(
            "pelorin-cli send --default, paced virtual displays, median of %d rounds\n"
            "  one display alone:      %7.1f ms wall, %6.2f ms CPU per upload\n"
            "  ten displays at once:   %7.1f ms wall, %6.2f ms CPU per upload\n"
            "  wall-time ratio ten/one: %.3f (target <= %.1f: %s)\n"
            "  for reference, ten programs at once, one display each:\n"
            "                          %7.1f ms wall, %6.2f ms CPU per upload, ratio %.3f\n",
            kRounds, Median(aloneWall), Median(aloneCpu), Median(allWall), Median(allCpu), ratio,
            kTargetRatio, ratio <= kTargetRatio ? "met" : "missed", Median(eachWall),
            Median(eachCpu), Median(eachWall) / Median(aloneWall));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cli_bench: %s\n", error.what());
        status = 1;
    }
    for (const Display& display : displays) {
        ::kill(display.pid, SIGTERM);
        ::waitpid(display.pid, nullptr, 0);
    }
    return status;
}
