#include "cli/uploads/ProgressBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PortStatus Status(const std::string& port, UploadPhase phase, std::size_t sent = 0,
                  const std::string& reason = {}) {
    PortStatus status;
    status.port = port;
    status.phase = phase;
    status.sent = sent;
    status.total = 107;
    status.reason = QString::fromStdString(reason);
    return status;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ProgressBoard, WithoutTerminalWritesOneLinePerChangeOfState) {
    ProgressBoard board({"COM1", "ttyUSB0"}, ProgressStyle::Appended, 80);
    std::string written;
    written += board.Update(0, Status("COM1", UploadPhase::Waking));
    written += board.Update(1, Status("ttyUSB0", UploadPhase::Failed, 0, "no such port"));
    for (std::size_t sent = 1; sent <= 107; ++sent)
        written += board.Update(0, Status("COM1", UploadPhase::Sending, sent));
    written += board.Update(0, Status("COM1", UploadPhase::AwaitingDone, 107));
    written += board.Update(0, Status("COM1", UploadPhase::Done, 107));
    written += board.Redraw() + board.Finish();
    EXPECT_EQ(written, "COM1: waking\n"
                       "ttyUSB0: failed: no such port\n"
                       "COM1: sending 107 characters\n"
                       "COM1: waiting for Done\n"
                       "COM1: done\n");
}

TEST(ProgressBoard, QuietWritesOnlyFailures) {
    ProgressBoard board({"COM1", "COM2"}, ProgressStyle::Quiet, 80);
    std::string written;
    written += board.Update(0, Status("COM1", UploadPhase::Waking));
    written += board.Update(0, Status("COM1", UploadPhase::Sending, 3));
    written += board.Update(1, Status("COM2", UploadPhase::Failed, 0, "refused"));
    written += board.Update(0, Status("COM1", UploadPhase::Done, 107));
    written += board.Redraw() + board.Finish();
    EXPECT_EQ(written, "COM2: failed: refused\n");
}

TEST(ProgressBoard, OnATerminalRedrawsEveryLineInPlaceOnlyAfterAChange) {
    ProgressBoard board({"COM1", "/dev/pts/7"}, ProgressStyle::Redrawn, 80);
    const std::string first = board.Redraw();
    EXPECT_EQ(Count(first, "\x1b["), 2u) << "two cleared lines and no move up the first time";
    EXPECT_NE(first.find("COM1        [....................]   0%  waking\n"), std::string::npos)
        << first;
    EXPECT_EQ(board.Update(0, Status("COM1", UploadPhase::Sending, 54)), "");
    const std::string second = board.Redraw();
    EXPECT_EQ(second.rfind("\x1b[2A", 0), 0u) << "back up over both lines";
    EXPECT_NE(second.find("COM1        [##########..........]  50%  sending 54 of 107\n"),
              std::string::npos)
        << second;
    EXPECT_EQ(board.Redraw(), "") << "nothing changed since";
}

TEST(ProgressBoard, TerminalLinesStayShorterThanTheTerminalAndFailuresFollowInFull) {
    const std::string reason(200, 'r');
    ProgressBoard board({"COM1"}, ProgressStyle::Redrawn, 60);
    board.Update(0, Status("COM1", UploadPhase::Failed, 0, reason));
    const std::string finished = board.Finish();
    const std::size_t lineStart = finished.find("COM1");
    const std::size_t lineEnd = finished.find('\n');
    EXPECT_EQ(lineEnd - lineStart, 59u);
    EXPECT_NE(finished.find("COM1: failed: " + reason + "\n", lineEnd), std::string::npos);
}

// A board taller than the terminal cannot move back up to its first line.
TEST(ProgressBoard, ABoardTallerThanTheTerminalWritesOneLinePerChangeOfStateFromTheNextRedraw) {
    std::size_t rows = 3;
    ProgressBoard board({"COM1", "COM2"}, ProgressStyle::Redrawn, 80, [&rows] { return rows; });
    EXPECT_NE(board.Redraw().find("COM2"), std::string::npos) << "two lines and the cursor fit";
    EXPECT_EQ(board.Update(0, Status("COM1", UploadPhase::Waking)), "");
    EXPECT_EQ(board.Update(1, Status("COM2", UploadPhase::Sending, 5)), "");

    rows = 2;
    EXPECT_EQ(board.Redraw(), "COM1: waking\nCOM2: sending 107 characters\n");
    std::string written;
    written += board.Update(1, Status("COM2", UploadPhase::Sending, 6));
    written += board.Update(1, Status("COM2", UploadPhase::Failed, 6, "no answer"));
    written += board.Update(0, Status("COM1", UploadPhase::Done, 107));
    rows = 50;
    written += board.Redraw() + board.Finish();
    EXPECT_EQ(written, "COM2: failed: no answer\nCOM1: done\n") << "nothing redrawn any more";
}

} // namespace
