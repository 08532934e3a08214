#include "support/ProgramSide.h"
#include "support/ScaleRun.h"

#include "capture/FrameSplitter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBound = 80;

// Reads until `count` frames came through the splitter; fails the test after `timeout`.
std::vector<std::string> ReadFrames(ProgramSide& side, FrameSplitter& splitter, std::size_t count,
                                    std::chrono::milliseconds timeout = 10s) {
    const auto deadline = Clock::now() + timeout;
    std::vector<std::string> frames;
    while (frames.size() < count) {
        if (Clock::now() > deadline) {
            ADD_FAILURE() << "only " << frames.size() << " frames of " << count;
            break;
        }
        const SplitChunk got = splitter.Feed(side.ReadOnce(20ms));
        frames.insert(frames.end(), got.frames.begin(), got.frames.end());
    }
    return frames;
}

// The frame's fixed characters: all but the weight and motion.
std::string Fixed(const std::string& frame) {
    return frame.substr(0, 4) + frame.substr(5, 1) + frame.substr(16);
}

TEST(VirtualScale, OptionsReachTheFrames) {
    struct Case {
        const char* name;
        ScaleOptions options;
        std::string fixed; // of each frame
        bool bytesBetween;
    };
    ScaleOptions plain;
    plain.rate = 100;
    plain.baud = 115200;
    ScaleOptions chosen = plain;
    chosen.mode = 'N';
    chosen.unit = "lb";
    chosen.status = 'O';
    ScaleOptions noisy = plain;
    noisy.noise = true;
    const std::vector<Case> cases = {
        {"defaults", plain, "\n 1G kg \r", false},
        {"mode, unit, status", chosen, "\nO1N lb \r", false},
        {"noise", noisy, "\n 1G kg \r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleRun run(c.options);
        ProgramSide side(run.Path());
        FrameSplitter splitter(10, 13, kBound);
        for (const std::string& frame : ReadFrames(side, splitter, 10)) {
            ASSERT_EQ(frame.size(), 20u) << frame;
            EXPECT_EQ(Fixed(frame), c.fixed);
            EXPECT_TRUE(frame[4] == ' ' || frame[4] == 'M') << frame;
            EXPECT_EQ(frame.substr(6, 10).find_first_not_of(" -.0123456789"), std::string::npos)
                << frame;
        }
        EXPECT_EQ(splitter.DroppedBytes() > 0, c.bytesBetween);
    }
}

TEST(VirtualScale, GarbleSendsBytesWithoutFrames) {
    ScaleOptions options;
    options.rate = 100;
    options.baud = 115200;
    options.garble = true;
    ScaleRun run(options);
    ProgramSide side(run.Path());
    FrameSplitter splitter(10, 13, kBound);
    const auto deadline = Clock::now() + 10s;
    while (splitter.DroppedBytes() + splitter.KeptSize() < 500 && Clock::now() < deadline)
        EXPECT_TRUE(splitter.Feed(side.ReadOnce(20ms)).frames.empty());
    EXPECT_GE(splitter.DroppedBytes() + splitter.KeptSize(), 500u);
    EXPECT_EQ(splitter.Frames(), 0u);
}

// Frames take at least their wire time at the baud rate, and come no faster than the rate.
TEST(VirtualScale, PacedAtTheBaudAndTheRate) {
    struct Case {
        long rate;
        long baud;
        std::chrono::nanoseconds leastForFourFrames;
    };
    const std::vector<Case> cases = {
        // 20 characters of 10 bits: 166.7 ms each, back to back whatever the rate.
        {1000, 1200, 4 * 20 * 10 * 1'000'000'000ns / 1200},
        // The rate: the fourth frame begins three periods after the first.
        {20, 115200, 3 * 50ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " a second at " + std::to_string(c.baud));
        ScaleOptions options;
        options.rate = c.rate;
        options.baud = c.baud;
        ScaleRun run(options);
        const auto start = Clock::now();
        ProgramSide side(run.Path());
        FrameSplitter splitter(10, 13, kBound);
        EXPECT_EQ(ReadFrames(side, splitter, 4).size(), 4u);
        EXPECT_GE(Clock::now() - start, c.leastForFourFrames);
    }
}

// A reader that falls behind loses frames whole: every frame it gets is whole, and no byte comes
// outside a frame.
TEST(VirtualScale, AReaderThatFallsBehindLosesWholeFramesOnly) {
    ScaleOptions options;
    options.rate = 1000;
    options.baud = 4'000'000;
    ScaleRun run(options);
    ProgramSide side(run.Path());
    const auto deadline = Clock::now() + 60s;
    while (!run.FoundReaderFull() && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(run.FoundReaderFull());
    FrameSplitter splitter(10, 13, kBound);
    // Past all that the buffers held when they were full: Linux keeps at most 64 KiB for a
    // pseudo-terminal's reader, and 4 KiB more in its line discipline.
    const std::size_t beyondTheBuffers = (64 + 4) * 1024 / 20 + 200;
    for (const std::string& frame : ReadFrames(side, splitter, beyondTheBuffers, 60s))
        ASSERT_EQ(frame.size(), 20u) << frame;
    EXPECT_EQ(splitter.DroppedBytes(), 0u);
}

// The installed program, driven as a user would: it prints its device path; a reader opens it,
// takes a few frames, closes it and opens it again.
class ScaleProgram {
public:
    explicit ScaleProgram(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {PELORIN_VIRTUAL_SCALE};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
        if (failed != 0)
            throw std::runtime_error("cannot start " + args[0]);
    }
    ~ScaleProgram() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
    }

    // Everything the program printed until the output holds `text` `times` times; fails after
    // `timeout`.
    std::string OutputUntil(const std::string& text, int times = 1,
                            std::chrono::milliseconds timeout = 10s) {
        const auto deadline = Clock::now() + timeout;
        while (Occurrences(text) < times) {
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "no \"" << text << "\" in the output: " << m_output;
                break;
            }
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                char buffer[256];
                const ssize_t n = ::read(m_out, buffer, sizeof buffer);
                if (n > 0)
                    m_output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return m_output;
    }

    // Ends the program as Ctrl+C does; its exit status, or -1 when it does not end in time.
    int Interrupt() {
        ::kill(m_pid, SIGINT);
        const auto deadline = Clock::now() + 10s;
        int status = 0;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline)
                return -1;
            std::this_thread::sleep_for(10ms);
        }
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    int Occurrences(const std::string& text) const {
        int n = 0;
        for (auto at = m_output.find(text); at != std::string::npos;
             at = m_output.find(text, at + 1))
            ++n;
        return n;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_output;
};

TEST(VirtualScaleProgram, AReaderTakesFramesClosesAndOpensAgain) {
    ScaleProgram program({"--rate", "50", "--baud", "19200", "--unit", "lb"});
    const std::string banner = program.OutputUntil("\nOpen this path");
    const std::string prefix = "Virtual scale on ";
    ASSERT_EQ(banner.rfind(prefix, 0), 0u) << banner;
    const std::string path = banner.substr(prefix.size(), banner.find('\n') - prefix.size());

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        ProgramSide side(path);
        FrameSplitter splitter(10, 13, kBound);
        const std::vector<std::string> frames = ReadFrames(side, splitter, 5);
        ASSERT_EQ(frames.size(), 5u);
        for (const std::string& frame : frames)
            EXPECT_EQ(Fixed(frame), "\n 1G lb \r") << frame;
        // Nothing was sent before the first reader came, so it begins with a whole frame.
        if (opening == 1) {
            EXPECT_EQ(splitter.DroppedBytes(), 0u);
        }
        side.Close();
        program.OutputUntil("Port closed by the reader", opening);
    }
    const std::string output = program.OutputUntil("Port opened by a reader", 2);
    EXPECT_EQ(program.Interrupt(), 0) << output;
}

} // namespace
