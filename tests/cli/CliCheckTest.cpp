// pelorin-cli check, end to end: exit statuses, and its JSON against the model's own.
#include "CliRun.h"
#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatMessage.h"
#include "reading/FormatReading.h"
#include "reading/ReadingJson.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The standard frame the defaults fit: status blank, range 1, gross, stable, 5.025 lb.
const std::string kGoodFrame = "\n 1G       5.025lb \r";
const char* const kGoodFrameText = "<LF> 1G       5.025lb <CR>";

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

class CliCheck : public ::testing::Test {
protected:
    QString WriteFile(const char* name, const std::string& bytes) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    QString WriteFormat(const FormatFields& fields) {
        const QString path = m_folder.filePath(QStringLiteral("format.mv4"));
        EXPECT_FALSE(WriteFormatFile(path.toStdString(), EncodeFormat(fields)));
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(CliCheck, JsonIsTheModelsReading) {
    // Raw bytes from a file are taken as they are: a "<LF>" there is four characters, and a NUL
    // and a Latin-1 letter pass through.
    const std::string rawBytes = std::string("junk\n Z", 7) + '\0' + "M  \xE9<LF>\\x41lb \rtail";
    const std::string frameFile = WriteFile("capture.bin", rawBytes).toStdString();
    const FormatFields altered = AlteredFields();
    const QString alteredFile = WriteFormat(altered);
    const struct {
        const char* name;
        QStringList arguments;
        FormatFields format;
        std::optional<std::string> frame;
        int exitCode;
    } cases[] = {
        {"the default, well-formed frame",
         {"check", "--default", "--json", "--frame", kGoodFrameText},
         Defaults(),
         kGoodFrame,
         0},
        {"the default, no frame", {"check", "--json", "--default"}, Defaults(), std::nullopt, 0},
        {"a frame with problems",
         {"check", "--default", "--json", "--frame", "xx<LF>O1T       1.5kgs<CR>"},
         Defaults(),
         std::string("xx\nO1T       1.5kgs\r"),
         1},
        {"raw bytes from a file",
         {"check", "--default", "--json", "--frame-file", QString::fromStdString(frameFile)},
         Defaults(),
         rawBytes,
         1},
        {"a file with every value altered, with a frame",
         {"check", "--json", alteredFile, "--frame", kGoodFrameText},
         altered,
         kGoodFrame,
         1},
        {"a file with every value altered, no frame",
         {"check", alteredFile, "--json"},
         altered,
         std::nullopt,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, ReadingJson(ReadFormat(c.format, c.frame)) + "\n");
    }
}

TEST_F(CliCheck, ExitStatusAndMessagePerCommandLine) {
    const QString format = WriteFormat(Defaults());
    const QString goodFile = WriteFile("good.bin", kGoodFrame);
    const QString longFile = WriteFile("long.bin", std::string((1 << 20) + 1, 'x'));
    const QString missing = m_folder.filePath(QStringLiteral("missing"));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* error; // a part of standard error; empty: nothing there
    } cases[] = {
        {{"check", "--default"}, 0, ""},
        {{"check", format, "--frame", kGoodFrameText}, 0, ""},
        {{"check", "--default", "--frame-file", goodFile}, 0, ""},
        {{"check", "--default", "--frame", "<lf> 1G       5.025lb <cr>"}, 0, ""},
        {{"check", "--default", "--frame", "\\n 1G       5.025lb \\x0d"}, 0, ""},
        {{"check", "--default", "--frame", " 1G       5.025lb "}, 1, ""},
        {{"check", "--default", "--frame", ""}, 1, ""},
        {{"check", "--help"}, 0, ""},
        {{"check", "--default", "--frame", "<LF> 1G\\q"}, 2, "\\q at character 8 is not an escape"},
        {{"check", "--default", "--frame", "<CF>"}, 2, "<CF> at character 1 is not a control"},
        {{"check", "--default", "--frame", "<LF>\xE2\x82\xAC"},
         2,
         "not 8-bit (Latin-1) at character 5"},
        {{"check", "--default", "--frame-file", missing}, 2, "No such file or directory"},
        {{"check", "--default", "--frame-file", longFile},
         2,
         "long.bin holds more than 1048576 bytes, far more than a capture of a few frames"},
        {{"check", "--default", "--frame-file", m_folder.path()}, 2, "Is a directory"},
        {{"check", "--default", "--frame-file", "/dev/null"}, 2, "a device"},
        {{"check", missing, "--frame", kGoodFrameText}, 2, "cannot read the format file"},
        {{"check", "--default", "--frame", "x", "--frame-file", goodFile}, 2, "give one frame"},
        {{"check", "--default", "--frame", "x", "--frame", "y"}, 2, "give one frame"},
        {{"check", "--frame", kGoodFrameText}, 2, "a format file or --default is needed"},
        {{"check", "--default", "--frame"}, 2, "Missing value after '--frame'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (*c.error == '\0') {
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        }
        if (c.exitCode == 2) {
            EXPECT_EQ(result.out, "");
        }
    }
}

// The report says what it found in words: a frame written as manuals print it is read from the LF
// that ends it, and a weight with the unit's letters in it is not a number.
TEST_F(CliCheck, TheReportSaysHowTheFrameWasReadAndWhatTheWeightHolds) {
    const CliResult fromEnd =
        RunCli({"check", "--default", "--frame", " 1G       5.025lb <CR><LF>"});
    EXPECT_EQ(fromEnd.exitCode, 0) << fromEnd.err;
    EXPECT_EQ(fromEnd.out.substr(0, fromEnd.out.find('\n')),
              "Frame: 20 characters, read from the LF that ends it, as the display sees frames "
              "that end in CR LF; positions counted from 0 at that LF");
    EXPECT_NE(fromEnd.out.find("No problems."), std::string::npos) << fromEnd.out;

    const CliResult letters =
        RunCli({"check", "--default", "--frame", "<LF> 1G    5.025lb lb <CR>"});
    EXPECT_EQ(letters.exitCode, 1) << letters.err;
    EXPECT_NE(letters.out.find("  weight-not-number  Weight reads \"\xC2\xB7\xC2\xB7"
                               "5.025lb\xC2\xB7\" at positions 6 to 15: 'l' (code 108) at "
                               "position 13 is not part of a number"),
              std::string::npos)
        << letters.out;
}

} // namespace
