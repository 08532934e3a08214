// pelorin-cli listen, end to end against the virtual scale.
#include "CliRun.h"
#include "PtyMaster.h"
#include "support/FramesOnRepeat.h"
#include "support/UniquePortPath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    return lines;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

QStringList Listen(const ScaleProgram& scale, const QStringList& more) {
    return QStringList{"listen", "--port", QString::fromStdString(scale.Path())} + more;
}

TEST(CliListen, FiveFramesPrintedExactlyWithTheFrameChecksEscapes) {
    ScaleProgram scale(
        {"--rate", "50", "--baud", "19200", "--unit", "lb", "--mode", "N", "--status", "Z"});
    const CliResult result = RunCli(Listen(scale, {"--frames", "5"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 5u) << result.out;
    // LF, status, range, mode, motion, reserved, ten weight characters, unit, CR.
    const std::regex frame(R"(<LF>Z1N[ M] [ 0-9.-]{10}lb <CR>)");
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, frame)) << line;
}

// The rates of fast instruments, above 115,200, where the port allows them (a pty does).
TEST(CliListen, FramesAtTheRatesAbove115200) {
    for (const char* baud : {"230400", "921600"}) {
        ScaleProgram scale({"--rate", "100", "--baud", baud, "--unit", "lb"});
        const CliResult result = RunCli(
            Listen(scale, {"--line", QString(baud) + ",n,8,1", "--frames", "3", "--default"}));
        EXPECT_EQ(result.exitCode, 0) << baud << ": " << result.err;
        EXPECT_EQ(Lines(result.out).size(), 3u) << baud << ": " << result.out;
    }
}

TEST(CliListen, JsonLinesCarryTheBytesTheTimeAndTheReading) {
    ScaleProgram scale({"--rate", "50", "--baud", "115200", "--unit", "lb", "--mode", "T"});
    const CliResult result =
        RunCli(Listen(scale, {"--line", "115200,n,8,1", "--default", "--json", "-n", "3"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    double previous = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        QJsonParseError error;
        const QJsonObject object =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        const QString bytes = object.value("frame").toString();
        ASSERT_EQ(bytes.size(), 20);
        EXPECT_EQ(bytes.front(), QLatin1Char('\n'));
        EXPECT_EQ(bytes.back(), QLatin1Char('\r'));
        EXPECT_EQ(object.value("length").toInt(), 20);
        const double t = object.value("t").toDouble(-1);
        EXPECT_GE(t, previous);
        previous = t;
        const QJsonArray groups = object.value("groups").toArray();
        ASSERT_EQ(groups.size(), 7);
        EXPECT_EQ(groups[4].toObject().value("reading").toString(), "tare");
        EXPECT_EQ(groups[6].toObject().value("reading").toString(), "lb");
        EXPECT_TRUE(object.value("problems").toArray().isEmpty());
    }
    // Without a format the line holds the frame alone.
    const CliResult bare = RunCli(Listen(scale, {"--line", "115200,n,8,1", "--json", "-n", "1"}));
    EXPECT_EQ(bare.exitCode, 0) << bare.err;
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(bare.out)).object();
    EXPECT_EQ(object.keys(), (QStringList{"frame", "length", "t"}));
}

// An instrument that sends frames of two lengths: the hint says so, and with a format each JSON
// line's problems name it from then on.
TEST(CliListen, FramesOfTwoLengthsAreHintedAndNamedAmongTheProblems) {
    PtyMaster instrument;
    const UniquePortPath port(instrument.SlavePath());
    const std::string frames = "\n 1G       5.025lb \r\nOL\r";
    // The instrument sends on its own until the listening has ended.
    FramesOnRepeat sending(instrument.Fd(), frames);
    const CliResult result = RunCli({"listen", "--port", QString::fromStdString(port.Path()),
                                     "--default", "--json", "--seconds", "1.2"});
    sending.Stop();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Holds(result.err,
                      "pelorin-cli: frames of 4 and 20 characters came: a format reads one length "
                      "(Total length is 20); the shorter ones are most likely state messages"))
        << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_FALSE(lines.empty());
    const QJsonArray problems = QJsonDocument::fromJson(QByteArray::fromStdString(lines.back()))
                                    .object()
                                    .value("problems")
                                    .toArray();
    ASSERT_FALSE(problems.isEmpty()) << lines.back();
    EXPECT_EQ(problems.last().toObject().value("code").toString(), "frame-lengths-vary");
}

// Garbled bytes show the hints of a wrong line as they come up; the end says no frame came.
TEST(CliListen, NoFrameEndsWithOneAndSaysWhy) {
    ScaleProgram garbled({"--rate", "20", "--garble"});
    const struct {
        QStringList arguments;
        const char* hint;
        const char* end;
    } cases[] = {
        {Listen(garbled, {"--seconds", "2.5"}),
         "pelorin-cli: no frame start (LF) seen: ", "pelorin-cli: no frame came"},
        {{"listen", "--port", "/dev/ttyPelorinMissing"},
         "",
         "pelorin-cli: Cannot open /dev/ttyPelorinMissing: No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(Holds(result.err, c.hint)) << result.err;
        ASSERT_FALSE(Lines(result.err).empty());
        EXPECT_EQ(Lines(result.err).back().rfind(c.end, 0), 0u) << result.err;
    }
}

// A wrong baud rate: the first hint names the start marker and the line settings, each line on
// standard error is a hint as it came up, and the end names a hint. Which hints follow the first
// depends on when the bytes arrive (this stream's last burst of start markers opens frames that run
// past the bound, and a loaded machine may read them in time to say so); that the hints hold
// steady through stray start markers is the hints' own test, with the times given.
TEST(CliListen, GarbledBytesHintTheStartMarkerFirst) {
    ScaleProgram garbled({"--rate", "20", "--garble"});
    const CliResult result = RunCli(Listen(garbled, {"--seconds", "6"}));
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> said = Lines(result.err);
    ASSERT_GE(said.size(), 2u) << result.err;
    const std::string noStart = "pelorin-cli: no frame start (LF) seen: ";
    EXPECT_EQ(said.front().rfind(noStart, 0), 0u) << result.err;
    for (std::size_t i = 1; i + 1 < said.size(); ++i)
        EXPECT_TRUE(said[i].rfind(noStart, 0) == 0 ||
                    said[i].rfind("pelorin-cli: frames run past ", 0) == 0)
            << said[i];
    EXPECT_EQ(said.back().rfind("pelorin-cli: no frame came: ", 0), 0u) << result.err;
}

// The listening ends at the first frame that cannot be written. A full disk is said, with the
// system's reason; a reader that closes the pipe ends it quietly, frames having come.
TEST(CliListen, AnOutputThatCannotBeWrittenEndsTheListening) {
    ScaleProgram scale({"--rate", "50", "--baud", "19200"});
    QProcess full;
    full.setStandardOutputFile("/dev/full");
    full.start(QStringLiteral(PELORIN_CLI), Listen(scale, {"--seconds", "30"}));
    ASSERT_TRUE(full.waitForFinished(20'000)) << "still listening";
    EXPECT_EQ(full.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(full.exitCode(), 1);
    EXPECT_EQ(full.readAllStandardError().toStdString(),
              "pelorin-cli: cannot write the output: No space left on device\n");

    // `listen | head -n 1`, giving listen's exit status.
    QProcess closed;
    closed.start("bash", QStringList{"-c", "\"$@\" | head -n 1; exit ${PIPESTATUS[0]}", "bash",
                                     QStringLiteral(PELORIN_CLI)} +
                             Listen(scale, {}));
    ASSERT_TRUE(closed.waitForFinished(20'000)) << "still listening";
    EXPECT_EQ(closed.exitCode(), 0);
    EXPECT_EQ(Lines(closed.readAllStandardOutput().toStdString()).size(), 1u);
    EXPECT_EQ(closed.readAllStandardError().toStdString(), "");
}

TEST(CliListen, AScaleThatHangsUpEndsTheListeningWithTheMessage) {
    auto scale = std::make_unique<ScaleProgram>(QStringList{"--rate", "50", "--baud", "19200"});
    const std::string path = scale->Path();
    const CliResult result = RunCli(Listen(*scale, {}), [&](QProcess& process) {
        ASSERT_TRUE(process.waitForReadyRead(10'000));
        scale.reset();
    });
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(result.out.empty());
    EXPECT_TRUE(Holds(result.err, "The connection to " + path + " was lost")) << result.err;
}

// Without --frames or --seconds, Ctrl+C is the end: the frames that came make it a success.
TEST(CliListen, CtrlCEndsTheListening) {
    ScaleProgram scale({"--rate", "50", "--baud", "19200"});
    const CliResult result = RunCli(Listen(scale, {}), [](QProcess& process) {
        ASSERT_TRUE(process.waitForReadyRead(10'000));
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    });
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(Lines(result.out).empty());
    EXPECT_EQ(result.err, "");
}

// A SIGTERM from the system or a SIGHUP from a closed terminal is no end the user chose: listen
// and learn close the port and its lock, say so and exit with the signal's status.
TEST(CliListen, SigtermOrSighupClosesThePortAndSaysSo) {
    struct Stop {
        int signal;
        int status;
        const char* line;
    };
    for (const char* command : {"listen", "learn"}) {
        for (const Stop& stop :
             {Stop{SIGTERM, 143, "pelorin-cli: terminated (SIGTERM); the port is closed\n"},
              Stop{SIGHUP, 129, "pelorin-cli: hung up (SIGHUP); the port is closed\n"}}) {
            SCOPED_TRACE(std::string(command) + ": " + stop.line);
            ScaleProgram scale({"--rate", "50", "--baud", "19200"});
            QStringList arguments{command, "--port", QString::fromStdString(scale.Path())};
            if (std::string(command) == "learn")
                arguments << "--seconds"
                          << "3600";
            const CliResult result = RunCli(arguments, [&](QProcess& process) {
                ASSERT_TRUE(EventuallyHolds([&] { return !PortLockFile(scale.Path()).empty(); }));
                ::kill(static_cast<pid_t>(process.processId()), stop.signal);
            });
            EXPECT_EQ(result.exitCode, stop.status) << result.err;
            EXPECT_TRUE(Holds(result.err, stop.line)) << result.err;
            EXPECT_EQ(PortLockFile(scale.Path()), "");
        }
    }
}

} // namespace
