// pelorin-cli learn, end to end: the virtual scale's session captured, learned into a format
// file, and every kind of frame of the capture read with it by pelorin-cli check.
#include "CliRun.h"
#include "capture/FrameSplitter.h"
#include "support/ProgramSide.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

namespace {

// Two minutes of the session: every state comes whole at least once.
constexpr std::size_t kSessionBytes = 2 * 600 * 20;

QStringList Fast(QStringList more = {}) {
    return QStringList{"--session", "--rate", "1000", "--baud", "4000000"} + more;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class CliLearn : public ::testing::Test {
protected:
    QString WriteFile(const QString& name, const std::string& bytes) {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // The bytes the scale sent, as a capture program would store them.
    std::string CaptureSession() {
        ScaleProgram scale(Fast());
        ProgramSide side(scale.Path());
        std::string bytes;
        while (bytes.size() < kSessionBytes) {
            const std::string more = side.ReadOnce(std::chrono::seconds(10));
            if (more.empty()) {
                ADD_FAILURE() << "the scale stopped sending after " << bytes.size() << " bytes";
                break;
            }
            bytes += more;
        }
        return bytes;
    }

    QTemporaryDir m_folder;
};

TEST_F(CliLearn, TheLearnedFormatReadsEveryKindOfFrameOfTheCaptureRight) {
    const std::string capture = CaptureSession();
    const QString captureFile = WriteFile("session.bin", capture);
    const QString learned = m_folder.filePath("learned.mv4");
    const CliResult learn = RunCli({"learn", "--capture-file", captureFile, "-o", learned});
    ASSERT_EQ(learn.exitCode, 0) << learn.err;
    EXPECT_NE(learn.out.find("Learned from"), std::string::npos) << learn.out;
    EXPECT_TRUE(QFile::exists(learned));

    // One frame of each kind: status, mode, motion, sign, unit.
    FrameSplitter splitter('\n', '\r', 64);
    std::map<std::tuple<char, char, char, bool, std::string>, std::string> kinds;
    for (const std::string& frame : splitter.Feed(capture).frames)
        kinds.emplace(std::make_tuple(frame[1], frame[3], frame[4],
                                      frame.find('-') != std::string::npos, frame.substr(16, 3)),
                      frame);
    EXPECT_GE(kinds.size(), 8u);
    for (const auto& [kind, frame] : kinds) {
        SCOPED_TRACE(frame);
        const QString frameFile = WriteFile("frame.bin", frame);
        const CliResult check = RunCli({"check", learned, "--frame-file", frameFile, "--json"});
        EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
        const QJsonArray groups = QJsonDocument::fromJson(QByteArray::fromStdString(check.out))
                                      .object()["groups"]
                                      .toArray();
        std::map<QString, QString> readings;
        for (const QJsonValue& group : groups)
            readings[group["group"].toString()] = group["reading"].toString();
        // What the standard frame says, character by character.
        const std::map<QString, QString> expected = {
            {"Motion", frame[4] == 'M' ? "on" : "off"},
            {"Overcap", frame[1] == 'O' ? "on" : "off"},
            {"CenterZero", frame[1] == 'Z' ? "on" : "off"},
            {"Mode", frame[3] == 'N' ? "net" : "gross"},
            {"Weight", QString::fromStdString(frame.substr(6, 10))},
            {"Units", QString::fromStdString(Trimmed(frame.substr(16, 3)))},
        };
        for (const auto& [group, reading] : expected)
            EXPECT_EQ(readings[group], reading) << group.toStdString();
        EXPECT_EQ(readings["Polarity"], "") << "the sign is inside the weight";
    }
}

TEST_F(CliLearn, FromThePortForTheSecondsGiven) {
    ScaleProgram scale(Fast());
    const CliResult learn = RunCli({"learn", "--port", QString::fromStdString(scale.Path()),
                                    "--line", "115200,n,8,1", "--seconds", "2", "--json"});
    ASSERT_EQ(learn.exitCode, 0) << learn.err;
    EXPECT_NE(learn.err.find("listening to"), std::string::npos) << learn.err;
    const QJsonObject proposal =
        QJsonDocument::fromJson(QByteArray::fromStdString(learn.out)).object();
    const QJsonObject flagOn = proposal["values"].toObject()["Motion Flag On"].toObject();
    EXPECT_EQ(flagOn["value"].toString(), "77");
    EXPECT_EQ(flagOn["confidence"].toString(), "high");
    EXPECT_NE(flagOn["evidence"].toString().indexOf("never on a settled frame"), -1);
    EXPECT_FALSE(proposal["undecided"].toArray().isEmpty());
    EXPECT_TRUE(proposal["unreadable"].isArray());
    EXPECT_TRUE(proposal["unreadable"].toArray().isEmpty());
}

// A weight with a decimal comma: no format reads it, so the reason comes first and no file is
// written.
TEST_F(CliLearn, FramesNoFormatCanReadEndWithTheirOwnStatus) {
    std::string bytes;
    const auto frame = [&bytes](double weight, bool moving) {
        char text[32];
        std::snprintf(text, sizeof text, "%+09.3f", weight);
        std::string shown = text;
        shown[shown.find('.')] = ',';
        bytes += std::string(moving ? "U" : "S") + "T,GS," + shown + "kg\r\n";
    };
    for (int round = 0; round < 3; ++round)
        for (const double load : {0.0, 12.34 + round, 0.0}) {
            for (int i = 1; i <= 8; ++i)
                frame(load * i / 9, true);
            for (int i = 0; i < 30; ++i)
                frame(load, false);
        }
    const QString capture = WriteFile("comma.bin", bytes);
    const QString output = m_folder.filePath("comma.mv4");
    const CliResult learn = RunCli({"learn", "--capture-file", capture, "-o", output});
    EXPECT_EQ(learn.exitCode, 3) << learn.err;
    EXPECT_EQ(learn.err.rfind("pelorin-cli: No format can read these frames right: the weight "
                              "holds a decimal comma at position 12",
                              0),
              0u)
        << learn.err;
    EXPECT_EQ(learn.out.rfind("No format can read:", 0), 0u) << learn.out;
    EXPECT_FALSE(QFile::exists(output));
    const CliResult json = RunCli({"learn", "--capture-file", capture, "--json"});
    EXPECT_EQ(json.exitCode, 3);
    const QJsonArray unreadable = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                      .object()["unreadable"]
                                      .toArray();
    ASSERT_EQ(unreadable.size(), 1);
    EXPECT_EQ(unreadable[0]["value"].toString(), "Weight");
    EXPECT_NE(unreadable[0]["reason"].toString().indexOf("decimal comma"), -1);
}

TEST_F(CliLearn, StatusesForNoFramesAndFilesItMayNotUse) {
    const QString noise = WriteFile("noise.bin", "no frames here, only text");
    const QString empty = WriteFile("empty.bin", "");
    const QString existing = WriteFile("existing.mv4", "keep me");
    const QString tooLong = WriteFile("long.bin", std::string((1 << 20) + 1, '\n'));
    const QString frames = WriteFile(
        "frames.bin", std::string(50, ' ') + [] {
            std::string bytes;
            for (int i = 0; i < 20; ++i)
                bytes += "\nZ1G       0.000kg \r";
            return bytes;
        }());
    const struct {
        QStringList arguments;
        int exitCode;
        const char* said;
    } cases[] = {
        {{"learn", "--capture-file", noise}, 1, "no frames found in 25 bytes"},
        {{"learn", "--capture-file", empty}, 1, "the capture file is empty"},
        {{"learn", "--capture-file", m_folder.filePath("missing.bin")},
         2,
         "cannot read the capture file"},
        {{"learn", "--capture-file", tooLong},
         2,
         "long.bin holds more than 1048576 bytes, more than learn takes"},
        {{"learn", "--capture-file", frames, "--from", m_folder.filePath("missing.mv4")}, 2, ""},
        {{"learn", "--port", "/nonexistent/%1%2%%", "--seconds", "2"},
         1,
         "listening to /nonexistent/%1%2%% for 2 s"},
        {{"learn", "--capture-file", frames, "-o", existing}, 2, "--force overwrites it"},
        {{"learn", "--capture-file", frames, "-o", existing, "--force"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
    QFile written(existing);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("10,13,20,"));
}

} // namespace
