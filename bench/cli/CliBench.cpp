// pelorin-cli sends the default format to ten virtual displays paced at 19200 baud at once, and
// to one of them alone, in alternating rounds. Reported: the median wall time of each, their
// ratio (the uploads share one event loop, so ten should take hardly longer than one), and the
// program's CPU time (user and system) per upload.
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

Run Send(const std::vector<Display>& displays) {
    std::vector<std::string> arguments{PELORIN_CLI, "send", "--default", "--quiet"};
    for (const Display& display : displays) {
        arguments.push_back("--port");
        arguments.push_back(display.path);
    }
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(arguments, -1);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        Fail("wait4");
    const Clock::time_point ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("pelorin-cli failed");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {std::chrono::duration<double, std::milli>(ended - started).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime)};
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
        const std::vector<Display> one{displays.front()};
        std::vector<double> aloneWall, aloneCpu, allWall, allCpu;
        for (int round = 0; round < kRounds; ++round) {
            const Run alone = Send(one);
            const Run all = Send(displays);
            aloneWall.push_back(alone.wallMs);
            aloneCpu.push_back(alone.cpuMs);
            allWall.push_back(all.wallMs);
            allCpu.push_back(all.cpuMs / kDisplays);
        }
        const double ratio = Median(allWall) / Median(aloneWall);
        std::printf("pelorin-cli send --default, paced virtual displays, median of %d rounds\n"
                    "  one display alone:      %7.1f ms wall, %6.2f ms CPU per upload\n"
                    "  ten displays at once:   %7.1f ms wall, %6.2f ms CPU per upload\n"
                    "  wall-time ratio ten/one: %.3f (target <= %.1f: %s)\n",
                    kRounds, Median(aloneWall), Median(aloneCpu), Median(allWall),
                    Median(allCpu), ratio, kTargetRatio, ratio <= kTargetRatio ? "met" : "missed");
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
