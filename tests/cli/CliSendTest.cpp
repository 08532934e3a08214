// pelorin-cli send, end to end: the program against virtual displays on pseudo-terminals.
#include "CliRun.h"
#include "FormatReport.h"
#include "PtyMaster.h"
#include "ScriptedDisplay.h"
#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatMessage.h"
#include "format/Latin1.h"
#include "reading/FormatProblems.h"
#include "reading/ProblemSummary.h"
#include "support/DisplayRun.h"
#include "support/PtyPeer.h"
#include "support/UniquePortPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What the program wrote to a terminal and no one has read yet.
std::string Unread(const PtyMaster& terminal) {
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal.Fd(), buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(got));
    return shown;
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
    EXPECT_EQ(result.err,
              "pelorin-cli: warning: " +
                  Latin1ToUtf8(ProblemSummary(FormatProblems(AlteredFields())).English()) + "\n" +
                  display.Path() + ": waking\n" + display.Path() + ": sending " + length +
                  " characters\n" + display.Path() + ": waiting for Done\n" + display.Path() +
                  ": done\n");
}

// A format with problems goes to the display as it stands; the warning names them, also with
// --quiet, and the exit status is that of the upload.
TEST(CliSend, AFormatWithProblemsIsSentWithAWarningThatQuietKeeps) {
    QTemporaryDir folder;
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    fields.motionFlagOn = "M";
    fields.weightLength = "";
    const std::string file = folder.filePath("odd.mv4").toStdString();
    ASSERT_FALSE(WriteFormatFile(file, EncodeFormat(fields)));
    DisplayRun display;

    const CliResult result = RunCli({"send", "--quiet", "--port", Q(display.Path()), Q(file)});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "pelorin-cli: warning: The format has 2 problems: Motion Flag On \"M\" "
                          "is not a number: write digits 0 to 9 only, with no sign or blank; "
                          "Weight Length is empty: write a number, digits 0 to 9.\n");
    ASSERT_TRUE(
        display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
    EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{EncodeFormat(fields)});
}

// The instrument's port named instead of the display's: its frames come where answers should, and
// the failure says what the port is sending.
TEST(CliSend, AnInstrumentsPortFailsWithWhatItSends) {
    ScaleProgram scale({"--rate", "50"});
    const CliResult result =
        RunCli({"send", "--default", "--quiet", "--timeout", "1", "--port", Q(scale.Path())});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_TRUE(Holds(result.err, scale.Path() + ": failed: " + scale.Path() +
                                      " is sending what looks like a weighing instrument's "
                                      "output, not a display's answers: is this the instrument's "
                                      "port?"))
        << result.err;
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

// After "Ready" the time counts from the display's last answer: a display that falls silent
// mid-message fails the upload as one that never answers does.
TEST(CliSend, ADisplayThatNeverAnswersOrFallsSilentAfterReadyFailsAfterTheTimeout) {
    PtyMaster silent;
    const UniquePortPath silentPort(silent.SlavePath());
    ScriptedDisplay fallsSilent(3, DefaultMessage().size());

    for (const std::string& path : {silentPort.Path(), fallsSilent.Path()}) {
        const CliResult result = RunCli({"send", "--default", "--timeout", "1", "--port", Q(path)});

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(Holds(result.err, path + ": failed: no answer from the display on " + path +
                                          " after 1 s\n"))
            << result.err;
    }
    EXPECT_EQ(fallsSilent.Finish().acknowledgedAt.size(), 3u);
}

// The time is the display's silence, not the upload's length: a display that answers each
// character after 12 ms takes well over a second for the whole message, and still succeeds.
TEST(CliSend, ADisplayThatKeepsAnsweringOutlastsTheTimeout) {
    DisplayProgram slow({"--reply-delay", "12"});

    const CliResult result =
        RunCli({"send", "--default", "--quiet", "--timeout", "1", "--port", Q(slow.Path())});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string report =
        "Format received (107 characters), answered \"Done\":\n" + FormatReport(DefaultMessage());
    EXPECT_TRUE(Holds(slow.OutputOnceItHolds(report), report));
}

TEST(CliSend, TheDisplayReceivesWakeCodesThenAfterAPauseTheMessageOneCharacterPerAnswer) {
    using namespace std::chrono;
    const std::string wakeCode = "&+&902135\r";
    const std::string message = DefaultMessage();
    ScriptedDisplay display(message.size(), message.size());

    const CliResult result = RunCli({"send", "--default", "--port", Q(display.Path())});
    const ScriptedDisplay::Record record = display.Finish();

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_NE(record.readyAt, ScriptedDisplay::Clock::time_point{});
    std::string received;
    for (const ScriptedDisplay::Byte& byte : record.received)
        received += byte.value;
    ASSERT_GT(received.size(), message.size());
    const std::size_t waking = received.size() - message.size();
    ASSERT_EQ(received.substr(waking), message) << received;
    ASSERT_GT(waking, 0u);
    ASSERT_EQ(waking % wakeCode.size(), 0u) << received;
    for (std::size_t at = 0; at < waking; at += wakeCode.size())
        EXPECT_EQ(received.substr(at, wakeCode.size()), wakeCode) << "at " << at;
    // No upper bound: a loaded machine may be slow, but never early.
    EXPECT_GE(record.received[waking].at, record.readyAt + milliseconds(100));
    ASSERT_EQ(record.acknowledgedAt.size(), message.size());
    for (std::size_t i = 1; i < message.size(); ++i)
        EXPECT_GE(record.received[waking + i].at, record.acknowledgedAt[i - 1])
            << "character " << i << " came before the answer to the one before it";
}

// No answer tells which characters such a display counted: the upload fails, never done.
TEST(CliSend, ADisplayThatAnswersReadyAgainAfterTheFirstCharacterFailsTheUpload) {
    const std::string message = DefaultMessage();
    ScriptedDisplay display(message.size(), message.size(), true);

    const CliResult result = RunCli({"send", "--default", "--port", Q(display.Path())});

    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_TRUE(Holds(result.err, display.Path() +
                                      ": failed: The display answered \"Ready\" again after the "
                                      "transfer had begun: its format may be incomplete. Send "
                                      "again. (Port " +
                                      display.Path() + ")\n"))
        << result.err;
    EXPECT_FALSE(Holds(result.err, ": done")) << result.err;
    EXPECT_LT(display.Finish().acknowledgedAt.size(), message.size());
}

// The refused port is closed and unlocked at once, while another upload still runs.
TEST(CliSend, ADisplayThatRefusesFailsAtOnce) {
    DisplayOptions options;
    options.script.answerStar = true;
    DisplayRun refusing(options);
    DisplayRun willing;
    PtyMaster silent;
    const UniquePortPath silentPort(silent.SlavePath());
    bool releasedMeanwhile = false;

    // Far longer than the test may take: only the refusal itself can end this upload.
    const CliResult result = RunCli(
        {"send", "--default", "--timeout", "3600", "--port", Q(refusing.Path()), "--port",
         Q(willing.Path()), "--port", Q(silentPort.Path())},
        [&](QProcess& process) {
            releasedMeanwhile = EventuallyHolds([&] {
                return refusing.Listener().Closes() == 1 && PortLockFile(refusing.Path()).empty();
            });
            ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        });

    EXPECT_TRUE(releasedMeanwhile);
    EXPECT_EQ(result.exitCode, 130);
    EXPECT_TRUE(Holds(result.err, refusing.Path() + ": failed: the display on " + refusing.Path() +
                                      " refused the upload (*)\n"))
        << result.err;
}

// After a signal each port says how much of the format went out: some of it, or none, which
// leaves the display's format as it was.
TEST(CliSend, AfterASignalEachPortSaysHowMuchOfTheFormatWentOut) {
    const std::string message = DefaultMessage();
    ScriptedDisplay fallsSilent(41, message.size()); // the 42nd character gets no answer
    PtyMaster silent;
    const UniquePortPath silentPort(silent.SlavePath());

    const CliResult result = RunCli(
        {"send", "--default", "--timeout", "3600", "--port", Q(fallsSilent.Path()), "--port",
         Q(silentPort.Path())},
        [&](QProcess& process) {
            ASSERT_TRUE(EventuallyHolds([&] { return fallsSilent.MessageCharacters() == 42; }));
            ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        });

    EXPECT_EQ(result.exitCode, 130);
    EXPECT_TRUE(Holds(result.err, fallsSilent.Path() +
                                      ": failed: interrupted, the format cut after 42 of 107 "
                                      "characters; the port is closed\n"))
        << result.err;
    EXPECT_TRUE(Holds(result.err, silentPort.Path() +
                                      ": failed: interrupted before any character of the format "
                                      "went out: the display's format is unchanged; the port is "
                                      "closed\n"))
        << result.err;
}

// The user's own terminal, by any of its names, is no port: it would be set to 19200 baud and
// lose its Ctrl+C.
TEST(CliSend, TheControllingTerminalIsRefusedByAnyName) {
    PtyMaster terminal;
    QTemporaryDir folder;
    const std::string link = folder.filePath("myterm").toStdString();
    ASSERT_EQ(::symlink(terminal.SlavePath().c_str(), link.c_str()), 0);
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"send", "--default", "--port", "/dev/tty"},
                                               {"send", "--default", "--port", link},
                                               {"listen", "--port", terminal.SlavePath()},
                                               {"learn", "--seconds", "1", "--port", "/dev/tty"}}) {
        const std::string port = arguments.back();
        SCOPED_TRACE(arguments.front() + " " + port);
        termios before{};
        ASSERT_EQ(::tcgetattr(terminal.Fd(), &before), 0);
        // The program in a session of its own whose controlling terminal is the pty.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setsid();
            const int fd = ::open(terminal.SlavePath().c_str(), O_RDWR);
            ::dup2(fd, STDIN_FILENO);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(PELORIN_CLI)};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(PELORIN_CLI, argv.data());
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const std::string shown = Unread(terminal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << shown;
        EXPECT_TRUE(Holds(shown, port + " is the terminal this program runs in, not a serial port"))
            << shown;
        termios after{};
        ASSERT_EQ(::tcgetattr(terminal.Fd(), &after), 0);
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        EXPECT_EQ(::cfgetospeed(&after), ::cfgetospeed(&before));
    }
}

// A port is given back as soon as its upload ends, while the program goes on with the others;
// a port still in use stays locked against another program.
TEST(CliSend, APortIsReleasedWhenItsUploadEndsWhileTheOthersGoOn) {
    PtyMaster silent;
    const UniquePortPath silentPort(silent.SlavePath());
    DisplayRun display;

    const CliResult first = RunCli(
        {"send", "--default", "--timeout", "3600", "--quiet", "--port", Q(silentPort.Path()),
         "--port", Q(display.Path())},
        [&](QProcess& process) {
            ASSERT_TRUE(display.Listener().WaitUntil(
                [&] { return display.Listener().Formats().size() == 1; }));
            ASSERT_TRUE(EventuallyHolds([&] {
                return display.Listener().Closes() == 1 && PortLockFile(display.Path()).empty();
            }));
            EXPECT_NE(PortLockFile(silentPort.Path()), "");

            const CliResult again = RunCli({"send", "--default", "--port", Q(display.Path())});
            const CliResult held = RunCli({"send", "--default", "--port", Q(silentPort.Path())});

            EXPECT_EQ(again.exitCode, 0) << again.err;
            EXPECT_TRUE(display.Listener().WaitUntil(
                [&] { return display.Listener().Formats().size() == 2; }));
            EXPECT_EQ(held.exitCode, 1) << held.err;
            EXPECT_TRUE(Holds(held.err, silentPort.Path() + ": failed: Cannot open")) << held.err;
            ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        });

    EXPECT_EQ(first.exitCode, 130) << first.err;
    EXPECT_TRUE(Holds(first.err, silentPort.Path() + ": failed: interrupted before any character"))
        << first.err;
}

// An adapter pulled out mid-upload fails that upload at once, not after the timeout.
TEST(CliSend, ADeviceThatGoesAwayMidUploadFailsItAtOnce) {
    PtyPeer peer;

    const CliResult result = RunCli(
        {"send", "--default", "--timeout", "3600", "--port", Q(peer.PortPath())}, [&](QProcess&) {
            std::string received;
            ASSERT_TRUE(EventuallyHolds([&] {
                received += peer.ReadAvailable();
                return !received.empty();
            }));
            peer.HangUp();
        });

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Holds(result.err, peer.PortPath() + ": failed: The connection to " +
                                      peer.PortPath() + " was lost: the device hung up"))
        << result.err;
}

// More ports than the program has threads for them: every display gets the whole format.
TEST(CliSend, TwentyDisplaysAtOnceEachReceiveTheWholeFormat) {
    std::vector<std::unique_ptr<DisplayRun>> displays;
    QStringList arguments = {"send", "--default", "--quiet"};
    for (int i = 0; i < 20; ++i) {
        displays.push_back(std::make_unique<DisplayRun>());
        arguments << "--port" << Q(displays.back()->Path());
    }

    const CliResult result = RunCli(arguments);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (const auto& display : displays) {
        ASSERT_TRUE(
            display->Listener().WaitUntil([&] { return !display->Listener().Formats().empty(); }));
        EXPECT_EQ(display->Listener().Formats(), std::vector<std::string>{DefaultMessage()})
            << display->Path();
    }
}

// A soft limit of open files too low for the ports (each holds its device and its lock file) is
// raised towards the hard limit before the first port opens, so that no port fails for want of one.
TEST(CliSend, ASoftLimitOfOpenFilesTooLowForThePortsIsRaised) {
    std::vector<std::unique_ptr<DisplayRun>> displays;
    QStringList arguments = {"send", "--default", "--quiet"};
    for (int i = 0; i < 20; ++i) {
        displays.push_back(std::make_unique<DisplayRun>());
        arguments << "--port" << Q(displays.back()->Path());
    }

    const CliResult result = RunCliWithOpenFiles(32, 1024, arguments);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (const auto& display : displays) {
        ASSERT_TRUE(
            display->Listener().WaitUntil([&] { return !display->Listener().Formats().empty(); }));
        EXPECT_EQ(display->Listener().Formats(), std::vector<std::string>{DefaultMessage()})
            << display->Path();
    }
}

// A hard limit too low for the ports is bad usage told before any port opens, not ports failing
// midway; one port is counted in the singular.
TEST(CliSend, AHardLimitOfOpenFilesTooLowForThePortsRefusesTheSendBeforeAnyPortOpens) {
    const struct {
        int ports;
        rlim_t limit;
        std::string line;
    } cases[] = {
        {20, 40,
         "pelorin-cli: 20 ports need [0-9]+ open files, more than the limit of 40 "
         "\\(ulimit -n\\); nothing was sent\n"},
        {1, 20,
         "pelorin-cli: 1 port needs [0-9]+ open files, more than the limit of 20 "
         "\\(ulimit -n\\); nothing was sent\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<PtyPeer>> peers;
        QStringList arguments = {"send", "--default"};
        for (int i = 0; i < c.ports; ++i) {
            peers.push_back(std::make_unique<PtyPeer>());
            arguments << "--port" << Q(peers.back()->PortPath());
        }

        const CliResult result = RunCliWithOpenFiles(c.limit, c.limit, arguments);

        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_TRUE(std::regex_match(result.err, std::regex(c.line))) << result.err;
        for (const auto& peer : peers) {
            EXPECT_EQ(peer->ReadAvailable(), "") << peer->PortPath();
            EXPECT_EQ(PortLockFile(peer->PortPath()), "") << peer->PortPath();
        }
    }
}

struct StopSignal {
    int signal;
    int status;
    const char* line;
};

void PrintTo(const StopSignal& stop, std::ostream* out) {
    *out << sigabbrev_np(stop.signal);
}

class CliSendStopped : public testing::TestWithParam<StopSignal> {};

// Ctrl+C, a SIGTERM from the system or a SIGHUP from a closed terminal: every port and its lock
// are closed, and the program says so.
TEST_P(CliSendStopped, MidUploadEveryPortAndItsLockIsClosed) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // over two seconds for the whole format
    DisplayRun first(slow);
    DisplayRun second(slow);

    const CliResult result =
        RunCli({"send", "--default", "--port", Q(first.Path()), "--port", Q(second.Path())},
               [&](QProcess& process) {
                   for (DisplayRun* display : {&first, &second}) {
                       ASSERT_TRUE(display->Listener().WaitUntil(
                           [&] { return !display->Listener().Answers().empty(); }));
                       EXPECT_NE(PortLockFile(display->Path()), "");
                   }
                   ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
               });

    EXPECT_EQ(result.exitCode, GetParam().status) << result.err;
    EXPECT_TRUE(Holds(result.err,
                      std::string("pelorin-cli: ") + GetParam().line + "; every port is closed\n"))
        << result.err;
    for (DisplayRun* display : {&first, &second}) {
        EXPECT_TRUE(
            display->Listener().WaitUntil([&] { return display->Listener().Closes() == 1; }));
        EXPECT_TRUE(display->Listener().Formats().empty());
        EXPECT_EQ(PortLockFile(display->Path()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, CliSendStopped,
                         testing::Values(StopSignal{SIGINT, 130, "interrupted"},
                                         StopSignal{SIGTERM, 143, "terminated (SIGTERM)"},
                                         StopSignal{SIGHUP, 129, "hung up (SIGHUP)"}),
                         [](const testing::TestParamInfo<StopSignal>& info) {
                             return std::string(sigabbrev_np(info.param.signal));
                         });

// pelorin-cli ARGUMENTS 2>&1 | head -c 10: the exit status of pelorin-cli. whileRunning is called
// once head has ended.
int RunIntoAShortReader(const QStringList& arguments, const std::function<void()>& whileRunning) {
    QProcess program;
    QProcess head;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputProcess(&head);
    head.setStandardOutputFile(QProcess::nullDevice());
    head.start(QStringLiteral("head"), {"-c", "10"});
    program.start(QStringLiteral(PELORIN_CLI), arguments);
    EXPECT_TRUE(head.waitForFinished(60'000));
    whileRunning();
    EXPECT_TRUE(program.waitForFinished(60'000));
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// `send ... 2>&1 | head -c 10`, or a full disk under the error output: the upload goes on to its
// end, and the failed write makes the status 1.
TEST(CliSend, AClosedOrFullErrorOutputDoesNotStopTheUpload) {
    for (const bool closedPipe : {true, false}) {
        SCOPED_TRACE(closedPipe ? "closed pipe" : "/dev/full");
        DisplayOptions options;
        if (closedPipe)
            options.replyDelay = 20ms; // over two seconds for the whole format
        DisplayRun display(options);
        const QStringList arguments{"send", "--default", "--port", Q(display.Path())};
        const int status =
            closedPipe ? RunIntoAShortReader(arguments,
                                             [&] {
                                                 // The writes still to come meet a closed pipe.
                                                 EXPECT_TRUE(display.Listener().Formats().empty());
                                             })
                       : RunCli(arguments, {}, QStringLiteral("/dev/full")).exitCode;
        EXPECT_EQ(status, 1);
        ASSERT_TRUE(
            display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
        EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{DefaultMessage()});
        EXPECT_EQ(PortLockFile(display.Path()), "");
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
    const std::string shown = Unread(terminal);
    EXPECT_TRUE(Holds(shown, "\x1b[2A")) << "back up over both lines: " << shown;
    for (DisplayRun* display : {&first, &second}) {
        EXPECT_TRUE(Holds(shown, "\r\x1b[2K" + display->Path())) << shown;
        EXPECT_TRUE(Holds(shown, "[####################] 100%  done")) << shown;
        EXPECT_FALSE(Holds(shown, display->Path() + ": waking")) << "no appended lines";
    }
}

// Between the phases the count of characters sent moves on the board.
TEST(CliSend, OnATerminalTheCountOfCharactersSentMovesOn) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // over two seconds for the whole format, forty redraws
    DisplayRun display(slow);
    PtyMaster terminal;

    const CliResult result =
        RunCli({"send", "--default", "--port", Q(display.Path())}, {}, Q(terminal.SlavePath()));

    EXPECT_EQ(result.exitCode, 0);
    const std::string shown = Unread(terminal);
    std::set<std::string> counts;
    const std::regex sending("sending ([0-9]+) of 107");
    for (auto match = std::sregex_iterator(shown.begin(), shown.end(), sending);
         match != std::sregex_iterator(); ++match)
        counts.insert((*match)[1]);
    EXPECT_GE(counts.size(), 3u) << shown;
}

TEST(CliSend, OnATerminalTooShortForTheBoardEachChangeOfStateGetsALine) {
    DisplayRun first;
    DisplayRun second;
    DisplayRun third;
    PtyMaster terminal;
    winsize small{};
    small.ws_row = 3;
    small.ws_col = 80;
    ASSERT_EQ(::ioctl(terminal.Fd(), TIOCSWINSZ, &small), 0);

    const CliResult result = RunCli({"send", "--default", "--port", Q(first.Path()), "--port",
                                     Q(second.Path()), "--port", Q(third.Path())},
                                    {}, Q(terminal.SlavePath()));

    EXPECT_EQ(result.exitCode, 0);
    const std::string shown = Unread(terminal);
    EXPECT_FALSE(Holds(shown, "\x1b[")) << "nothing redrawn: " << shown;
    for (DisplayRun* display : {&first, &second, &third}) {
        EXPECT_TRUE(Holds(shown, display->Path() + ": waking\r\n")) << shown;
        EXPECT_TRUE(Holds(shown, display->Path() + ": done\r\n")) << shown;
    }
}

TEST(CliSend, AFileNotShapedLikeAFormatIsSentOnlyWithForce) {
    QTemporaryDir folder;
    const std::string message = DefaultMessage();
    const struct {
        const char* name;
        std::string text;
        int values;
    } files[] = {
        {"empty.mv4", "", 0},
        {"short.mv4", message.substr(0, message.rfind(',')), 37},
        {"long.mv4", message + ",1", 39},
    };
    DisplayRun display;
    for (const auto& f : files) {
        const std::string path = folder.filePath(f.name).toStdString();
        ASSERT_FALSE(WriteFormatFile(path, f.text));

        const CliResult result = RunCli({"send", "--port", Q(display.Path()), Q(path)});

        EXPECT_EQ(result.exitCode, 2) << f.name;
        EXPECT_TRUE(Holds(result.err, "pelorin-cli: " + path +
                                          " does not look like a format file: it holds " +
                                          std::to_string(f.values) +
                                          " values where a format has 38; nothing was sent"))
            << result.err;
    }
    EXPECT_EQ(display.Listener().Closes(), 0);
    EXPECT_TRUE(display.Listener().Answers().empty());

    const std::string shortFile = folder.filePath("short.mv4").toStdString();
    const CliResult forced =
        RunCli({"send", "--force", "--quiet", "--port", Q(display.Path()), Q(shortFile)});

    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    FormatFields decoded;
    DecodeFormat(files[1].text, decoded);
    ASSERT_TRUE(
        display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
    EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{EncodeFormat(decoded)});
}

// Names that reach one device, however written, would upload to it twice or fail on the second.
TEST(CliSend, TwoNamesOfOneDeviceAreBadUsageAndNothingIsSent) {
    PtyPeer peer;
    const std::string device = peer.DevicePath();
    const std::string link = peer.PortPath();
    const std::string pts = "/dev/pts/";
    ASSERT_EQ(device.rfind(pts, 0), 0u) << device;
    const std::string detour = pts + "../pts/" + device.substr(pts.size());
    const struct {
        QStringList ports;
        std::string problem;
    } cases[] = {
        {{Q(link), Q(link)}, link + " and " + link},
        {{Q(device), "COM3", Q(detour)}, device + " and " + detour},
        {{Q(link), Q(device)}, link + " and " + device},
        {{"COM3", "/dev/ttyS2"}, "COM3 and /dev/ttyS2"},
    };
    for (const auto& c : cases) {
        QStringList arguments = {"send", "--default"};
        for (const QString& port : c.ports)
            arguments << "--port" << port;

        const CliResult result = RunCli(arguments);

        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_TRUE(Holds(result.err,
                          "pelorin-cli: " + c.problem + " name the same device; nothing was sent"))
            << result.err;
    }
    EXPECT_EQ(peer.ReadAvailable(), "");
}

// A name with a '/' in it is a path from the current folder, for the check for one device named
// twice, for the open and for what a failed open says alike.
TEST(CliSend, APortNameWithASlashIsAPathFromTheCurrentFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string here = folder.path().toStdString();
    DisplayRun display;
    ASSERT_EQ(::mkdir((here + "/sub").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(display.Path().c_str(), (here + "/sub/disp").c_str()), 0);
    ASSERT_EQ(::symlink(display.Path().c_str(), (here + "/mydisp").c_str()), 0);
    ASSERT_EQ(::mkfifo((here + "/fifo").c_str(), 0600), 0);
    ASSERT_TRUE(QFile(folder.filePath("plain")).open(QIODevice::WriteOnly));
    const struct {
        QStringList ports;
        int status;
        std::string said;
    } cases[] = {
        {{"./mydisp", Q(display.Path())},
         2,
         "pelorin-cli: ./mydisp and " + display.Path() + " name the same device"},
        {{"./plain"},
         1,
         "Cannot open ./plain: Inappropriate ioctl for device. " + here +
             "/plain is not a serial port."},
        {{"./fifo"},
         1,
         "Cannot open ./fifo: Inappropriate ioctl for device. " + here +
             "/fifo is not a serial port."},
        {{"./none"}, 1, "Cannot open ./none: No such file or directory. There is no such port"},
        {{"sub/disp"}, 0, "sub/disp: done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QStringList arguments = {"send", "--default", "--timeout", "3600"};
        for (const QString& port : c.ports)
            arguments << "--port" << port;

        const CliResult result = RunCli(arguments, {}, {}, folder.path());

        EXPECT_EQ(result.exitCode, c.status) << result.err;
        EXPECT_TRUE(Holds(result.err, c.said)) << result.err;
    }
    EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{DefaultMessage()});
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
