// The peak memory of learning from 1 MiB of random digit frames (a hundred thousand distinct
// frames), in pelorin-cli learn and in the window's Learn panel: each in a process of its own,
// its peak resident size taken from the kernel when it ends. Fails at 64 MB or more.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr long kTargetKilobytes = 64 * 1024;

// Frames of eight random digits between LF and CR, to 1 MiB.
std::string DigitFrames() {
    std::mt19937 random(3);
    std::string bytes;
    while (bytes.size() + 10 <= (1u << 20)) {
        bytes += '\n';
        for (int i = 0; i < 8; ++i)
            bytes += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        bytes += '\r';
    }
    return bytes;
}

// The program's peak resident size in KiB, or -1 when it failed.
long PeakOf(std::vector<const char*> args) {
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr,
                                    const_cast<char* const*>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: learn_memory_bench PELORIN_CLI LEARN_MEMORY_PROBE\n");
        return 2;
    }
    char folder[] = "/tmp/learn_memory_bench.XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string capture = std::string(folder) + "/digits.bin";
    std::ofstream(capture, std::ios::binary) << DigitFrames();
    const long cli = PeakOf({argv[1], "learn", "--capture-file", capture.c_str()});
    const long window = PeakOf({argv[2], capture.c_str()});
    std::remove(capture.c_str());
    rmdir(folder);
    std::printf("learning 1 MiB of random digit frames: pelorin-cli %.1f MB, window %.1f MB peak "
                "(target under %.0f MB)\n",
                cli / 1024.0, window / 1024.0, kTargetKilobytes / 1024.0);
    const bool met = cli > 0 && window > 0 && cli < kTargetKilobytes && window < kTargetKilobytes;
    return met ? 0 : 1;
}
