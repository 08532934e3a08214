// pelorin-cli send, end to end: the program against virtual displays on pseudo-terminals.
#include "CliRun.h"
#include "FormatReport.h"
#include "PtyMaster.h"
#include "format/FormatFile.h"
#include "format/FormatMessage.h"
#include "support/DisplayRun.h"
#include "support/UniquePortPath.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliSend, UploadsAFormatFileByteForByteAsOpenThenSendWould) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("altered.mv4").toStdString();
    ASSERT_FALSE(WriteFormatFile(file, EncodeFormat(AlteredFields())));
    DisplayRun display;

    const CliResult result = RunCli({"send", "--port", Q(display.Path()), Q(file)});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(
        display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
    EXPECT_EQ(display.Listener().Formats(),
              std::vector<std::string>{EncodeFormat(AlteredFields())});
    const std::string length = std::to_string(EncodeFormat(AlteredFields()).size());
    EXPECT_EQ(result.err, display.Path() + ": waking\n" + display.Path() + ": sending " + length +
                              " characters\n" + display.Path() + ": waiting for Done\n" +
                              display.Path() + ": done\n");
}

// Three copies of the display program side by side, each with its own timing, served at once.
TEST(CliSend, ThreeDisplayProgramsAtOnceEachReceiveTheWholeFormat) {
    DisplayProgram plain;
    DisplayProgram paced({"--pace"});
    DisplayProgram slow({"--reply-delay", "3", "--split-ready"});

    const CliResult result = RunCli({"send", "--default", "-p", Q(plain.Path()), "-p",
                                     Q(paced.Path()), "-p", Q(slow.Path()), "--quiet"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string report =
        "Format received (107 characters), answered \"Done\":\n" + FormatReport(DefaultMessage());
    for (DisplayProgram* display : {&plain, &paced, &slow})
        EXPECT_TRUE(Holds(display->OutputOnceItHolds(report), report)) << display->Path();
}

TEST(CliSend, AMissingPortFailsAloneAndIsNamed) {
    DisplayRun first;
    DisplayRun second;
    const std::string missing = "/dev/pelorin-no-such-port";

    const CliResult result = RunCli({"send", "--default", "--port", Q(first.Path()), "--port",
                                     Q(missing), "--port", Q(second.Path())});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Holds(result.err, missing + ": failed: Cannot open " + missing +
                                      ": No such file or directory. There is no such port; "
                                      "choose another or plug the adapter in. (Port " +
                                      missing + ")\n"))
        << result.err;
    for (DisplayRun* display : {&first, &second}) {
        ASSERT_TRUE(
            display->Listener().WaitUntil([&] { return !display->Listener().Formats().empty(); }));
        EXPECT_EQ(display->Listener().Formats(), std::vector<std::string>{DefaultMessage()});
        EXPECT_TRUE(Holds(result.err, display->Path() + ": done\n")) << result.err;
    }
}

TEST(CliSend, ADisplayThatNeverAnswersFailsAfterTheTimeout) {
    PtyMaster silent;
    const UniquePortPath port(silent.SlavePath());

    const CliResult result =
        RunCli({"send", "--default", "--timeout", "1", "--port", Q(port.Path())});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Holds(result.err, port.Path() + ": failed: no answer from the display on " +
                                      port.Path() + " after 1 s\n"))
        << result.err;
}

TEST(CliSend, ADisplayThatRefusesFailsAtOnce) {
    DisplayOptions options;
    options.script.answerStar = true;
    DisplayRun refusing(options);
    DisplayRun willing;

    // Far longer than the test may take: only the refusal itself can end this upload.
    const CliResult result = RunCli({"send", "--default", "--timeout", "3600", "--port",
                                     Q(refusing.Path()), "--port", Q(willing.Path())});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Holds(result.err, refusing.Path() + ": failed: the display on " + refusing.Path() +
                                      " refused the upload (*)\n"))
        << result.err;
    EXPECT_TRUE(Holds(result.err, willing.Path() + ": done\n")) << result.err;
    EXPECT_TRUE(refusing.Listener().WaitUntil([&] { return refusing.Listener().Closes() == 1; }));
}

TEST(CliSend, CtrlCMidUploadClosesEveryPortAndExits130) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // over two seconds for the whole format
    DisplayRun first(slow);
    DisplayRun second(slow);

    const CliResult result =
        RunCli({"send", "--default", "--port", Q(first.Path()), "--port", Q(second.Path())},
               [&](QProcess& process) {
                   for (DisplayRun* display : {&first, &second})
                       ASSERT_TRUE(display->Listener().WaitUntil(
                           [&] { return !display->Listener().Answers().empty(); }));
                   ::kill(static_cast<pid_t>(process.processId()), SIGINT);
               });

    EXPECT_EQ(result.exitCode, 130) << result.err;
    EXPECT_TRUE(Holds(result.err, "interrupted; every port is closed")) << result.err;
    for (DisplayRun* display : {&first, &second}) {
        EXPECT_TRUE(
            display->Listener().WaitUntil([&] { return display->Listener().Closes() == 1; }));
        EXPECT_TRUE(display->Listener().Formats().empty());
    }
}

TEST(CliSend, OnATerminalEachPortsLineIsRedrawnInPlace) {
    DisplayRun first;
    DisplayRun second;
    PtyMaster terminal;

    const CliResult result =
        RunCli({"send", "--default", "--port", Q(first.Path()), "--port", Q(second.Path())}, {},
               Q(terminal.SlavePath()));

    EXPECT_EQ(result.exitCode, 0);
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal.Fd(), buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(got));
    EXPECT_TRUE(Holds(shown, "\x1b[2A")) << "back up over both lines: " << shown;
    for (DisplayRun* display : {&first, &second}) {
        EXPECT_TRUE(Holds(shown, "\r\x1b[2K" + display->Path())) << shown;
        EXPECT_TRUE(Holds(shown, "[####################] 100%  done")) << shown;
        EXPECT_FALSE(Holds(shown, display->Path() + ": waking")) << "no appended lines";
    }
}

TEST(CliSend, BadUsageOrAnUnreadableFileSendsNothingAndExits2) {
    DisplayRun display;
    const struct {
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {{"send", "--port"}, "Missing value after '--port'"},
        {{"send", "--default", "--bogus", "--port", Q(display.Path())}, "Unknown option 'bogus'"},
        {{"transmit", "--default"}, "unknown command \"transmit\""},
        {{"send", "--port", Q(display.Path())}, "a format file or --default is needed"},
        {{"send", "--port", Q(display.Path()), "/nonexistent/f.mv4"},
         "cannot read the format file /nonexistent/f.mv4: No such file or directory; nothing was "
         "sent"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_TRUE(Holds(result.err, std::string("pelorin-cli: ") + c.problem)) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(display.Listener().Closes(), 0);
    EXPECT_TRUE(display.Listener().Answers().empty());
}

} // namespace
