// The listening of pelorin-cli listen in this process, against a pseudo-terminal.
#include "cli/listening/ListenRunner.h"
#include "format/DefaultFormat.h"
#include "support/PtyPeer.h"
#include "support/TimerPhase.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace {

const std::string kFrame = "\n 1G       5.025lb \r";

ListenPlan PlanFor(const PtyPeer& peer, std::chrono::milliseconds time) {
    ListenPlan plan;
    plan.port = peer.PortPath();
    plan.format.SetFromRecord(kDefaultFormat);
    plan.time = time;
    return plan;
}

// The end may come late on a loaded machine, never before the seconds asked for.
TEST(ListenRunner, NeverEndsBeforeTheTimeAskedFor) {
    PtyPeer silent;
    ListenRunner runner(
        PlanFor(silent, std::chrono::seconds(5)), [](const std::string&) { return 0; },
        [](const std::string&) {});
    WaitUntilJustPastASecond();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runner.Run(), ListenRunner::kNoFrame);
    EXPECT_GE(clock.elapsed(), 5000);
}

// The first write that fails ends the listening: frames that cannot be written are not waited
// for. A closed pipe ends it as the last wanted frame would; any other failure is said.
TEST(ListenRunner, AnOutputThatCannotBeWrittenEndsTheListening) {
    const struct {
        int failure;
        std::size_t failingWrite; // 0 for the first
        int status;
        std::string said;
    } cases[] = {
        {ENOSPC, 0, ListenRunner::kNoFrame,
         "pelorin-cli: cannot write the output: No space left on device\n"},
        {EPIPE, 2, ListenRunner::kFramesCame, ""},
        {EPIPE, 0, ListenRunner::kNoFrame, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        PtyPeer scale;
        QTimer sending;
        QObject::connect(&sending, &QTimer::timeout, [&] { scale.Write(kFrame); });
        sending.start(20);
        std::vector<std::string> written;
        std::string said;
        ListenRunner runner(
            PlanFor(scale, std::chrono::seconds(3)),
            [&](const std::string& line) {
                written.push_back(line);
                return written.size() > c.failingWrite ? c.failure : 0;
            },
            [&](const std::string& text) { said += text; });
        EXPECT_EQ(runner.Run(), c.status);
        EXPECT_EQ(written.size(), c.failingWrite + 1);
        EXPECT_EQ(said, c.said);
    }
}

// No frame came, and no hint holds at the end: the end names the hint that came and went. Here the
// line is quiet, then a frame begins that never ends.
TEST(ListenRunner, NoFrameCameNamesTheHintThatCameAndWent) {
    PtyPeer scale;
    const std::string quiet =
        "nothing received: check the cable and that the instrument's output is on";
    std::vector<std::string> said;
    ListenRunner runner(
        PlanFor(scale, std::chrono::seconds(5)), [](const std::string&) { return 0; },
        [&](const std::string& text) {
            said.push_back(text);
            if (said.size() == 1)
                scale.Write("\n 1G   ");
        });
    EXPECT_EQ(runner.Run(), ListenRunner::kNoFrame);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front(), "pelorin-cli: " + quiet + "\n");
    // A loaded machine may end late, when the quiet line's hint has come up again.
    EXPECT_EQ(said.back(), "pelorin-cli: no frame came: " + quiet + "\n");
}

// More frames in one read than --frames asks for: exactly that many are written.
TEST(ListenRunner, MoreFramesInOneReadThanAskedForWriteExactlyTheNumber) {
    PtyPeer scale;
    ListenPlan plan = PlanFor(scale, std::chrono::seconds(30));
    plan.frames = 2;
    std::vector<std::string> written;
    ListenRunner runner(
        plan,
        [&](const std::string& line) {
            written.push_back(line);
            return 0;
        },
        [](const std::string&) {});
    // Once the port is open and listening: five frames in one write.
    QTimer::singleShot(0, [&] { scale.Write(kFrame + kFrame + kFrame + kFrame + kFrame); });
    EXPECT_EQ(runner.Run(), ListenRunner::kFramesCame);
    EXPECT_EQ(written, (std::vector<std::string>(2, "<LF> 1G       5.025lb <CR>\n")));
}

} // namespace
