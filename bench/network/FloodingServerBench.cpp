// pelorin-cli send --port rfc2217://127.0.0.1:PORT against a device server of its own that floods
// the connection as fast as the program takes it: an open subnegotiation or plain data before
// the line is confirmed, option requests whose refusals it never reads, an open subnegotiation
// or data without an answer once the line is up. For each, the program's peak resident memory,
// the time it took to end, its exit status and its last line. Fails when a peak reaches 64 MB or
// a run does not end by itself within 30 s.
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kTargetKiB = 64 * 1024;
constexpr auto kLongestRun = std::chrono::seconds(30);

// The answer to the program's greeting: the serial option taken, 19200,n,8,1 confirmed.
const std::string kConfirmation("\xff\xfd\x2c"
                                "\xff\xfa\x2c\x65\x00\x00\x4b\x00\xff\xf0"
                                "\xff\xfa\x2c\x66\x08\xff\xf0"
                                "\xff\xfa\x2c\x67\x01\xff\xf0"
                                "\xff\xfa\x2c\x68\x01\xff\xf0",
                                35);

// What the program sends before its first data: the greeting (15 bytes) and the commands that
// set the line (38); the first data, the wake code, follows once the line is up.
constexpr std::size_t kBeforeData = 53;

struct Flood {
    const char* what;
    std::string first; // sent once, at the start
    std::string unit;  // repeated without end
    bool reads;        // whether the server reads what the program sends
    bool lineUpFirst;  // the flood waits for the program's first data
};

std::string Repeated(const std::string& unit, std::size_t size) {
    std::string text;
    while (text.size() < size)
        text += unit;
    return text;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

struct Result {
    long peakKiB;
    double seconds;
    int status;
    std::string said;
};

Result Run(const Flood& flood) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        Fail("listen");
    const std::string port = "rfc2217://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    char name[] = "/tmp/pelorin-flood-bench-XXXXXX";
    const int said = ::mkostemp(name, O_CLOEXEC);
    if (said < 0)
        Fail("mkstemp");
    ::unlink(name);
    const Clock::time_point started = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(said, STDERR_FILENO);
        ::execl(PELORIN_CLI, PELORIN_CLI, "send", "--default", "--quiet", "--timeout", "2",
                "--port", port.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        Fail("accept");
    const std::string chunk = Repeated(flood.unit, 65536);
    std::string out = flood.first;
    std::size_t received = 0;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t ended = ::wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid)
            break;
        if (Clock::now() - started > kLongestRun) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            status = -1;
            break;
        }
        pollfd ready{client, static_cast<short>(POLLOUT | (flood.reads ? POLLIN : 0)), 0};
        ::poll(&ready, 1, 50);
        char buffer[65536];
        if (flood.reads)
            for (ssize_t got; (got = ::recv(client, buffer, sizeof buffer, 0)) > 0;)
                received += static_cast<std::size_t>(got);
        if (out.empty() && (!flood.lineUpFirst || received > kBeforeData))
            out = chunk;
        const ssize_t sent = ::send(client, out.data(), out.size(), MSG_NOSIGNAL);
        if (sent > 0)
            out.erase(0, static_cast<std::size_t>(sent));
    }
    ::close(client);
    ::close(listener);
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(said, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    ::close(said);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::size_t line = text.rfind('\n');
    return {usage.ru_maxrss, std::chrono::duration<double>(Clock::now() - started).count(),
            status < 0          ? -1
            : WIFEXITED(status) ? WEXITSTATUS(status)
                                : 128 + WTERMSIG(status),
            line == std::string::npos ? text : text.substr(line + 1)};
}

} // namespace

int main() {
    const Flood floods[] = {
        {"an open subnegotiation before the line is up", "\xff\xfa", "x", true, false},
        {"data before the line is up", "", "g", true, false},
        {"option requests, the refusals never read", "", "\xff\xfd\x63", false, false},
        {"an open subnegotiation once the line is up", kConfirmation,
         "\xff\xfa" + std::string(65534, 'x'), true, true},
        {"data without an answer once the line is up", kConfirmation, "x", true, true},
    };
    bool met = true;
    try {
        std::printf("pelorin-cli send --port rfc2217://... against a flooding server\n"
                    "  %-46s | peak RSS | ended after | status | last line\n",
                    "flood");
        for (const Flood& flood : floods) {
            const Result result = Run(flood);
            const bool below = result.peakKiB < kTargetKiB && result.status >= 0;
            met = met && below;
            std::printf("  %-46s | %5.1f MB | %9.2f s | %6d | %s\n", flood.what,
                        static_cast<double>(result.peakKiB) / 1024.0, result.seconds, result.status,
                        result.said.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "flooding_server_bench: %s\n", error.what());
        return 1;
    }
    std::printf("  every run ended by itself below 64 MB: %s\n", met ? "met" : "missed");
    return met ? 0 : 1;
}
