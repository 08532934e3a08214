// pelorin-cli send --record and record: which format went to which display, kept by the program
// that sent it, also when several programs append to one record at once.
#include "CliRun.h"
#include "format/DefaultFormat.h"
#include "record/RecordFile.h"
#include "support/DisplayRun.h"
#include "support/PtyPeer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// SHA-256 of the default message, 107 characters ending CR LF, as Python's hashlib gives it.
const std::string kDefaultDigest =
    "93f8d9efb61ac5b5aedc805f05925cc34f0a9b2299c6c39e4e2a1d4cabb7c8fc";

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

std::vector<UploadRecord> Records(const QString& path, std::size_t* damaged = nullptr) {
    RecordRead read;
    EXPECT_FALSE(ReadRecords(path.toStdString(), read));
    if (damaged)
        *damaged = read.damagedLines;
    return read.records;
}

// The display's side of a port that answers "Ready", takes the first characters of the message
// and then goes away, as an adapter pulled out mid-upload.
void VanishMidUpload(PtyPeer& peer) {
    auto more = [&peer] {
        std::string received;
        ASSERT_TRUE(EventuallyHolds([&] {
            received += peer.ReadAvailable();
            return !received.empty();
        }));
    };
    more();
    peer.Write("Ready");
    for (int character = 0; character < 3; ++character) {
        more();
        peer.Write("~");
    }
    more();
    peer.HangUp();
}

TEST(CliRecord, SendRecordsEachPortsOutcomeAndWhatWentOut) {
    QTemporaryDir folder;
    const QString record = folder.filePath("uploads.jsonl");
    DisplayRun willing;
    DisplayOptions refusingOptions;
    refusingOptions.script.answerStar = true;
    DisplayRun refusing(refusingOptions);
    PtyPeer vanishing;

    const CliResult result =
        RunCli({"send", "--default", "--quiet", "--timeout", "3600", "--record", record, "--port",
                Q(willing.Path()), "--port", Q(refusing.Path()), "--port", Q(vanishing.PortPath())},
               [&](QProcess&) { VanishMidUpload(vanishing); });

    EXPECT_EQ(result.exitCode, 1) << result.err;
    std::size_t damaged = 0;
    const std::vector<UploadRecord> records = Records(record, &damaged);
    EXPECT_EQ(damaged, 0u);
    ASSERT_EQ(records.size(), 3u);
    std::map<std::string, std::string> outcomes;
    for (const UploadRecord& line : records) {
        outcomes[line.port] = line.outcome;
        EXPECT_EQ(line.sha256, kDefaultDigest);
        EXPECT_TRUE(line.values == Defaults());
        EXPECT_EQ(line.format, "default");
        EXPECT_EQ(line.opened, line.port); // a path stands for itself
        EXPECT_FALSE(line.version.empty());
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)"))
                .match(Q(line.time))
                .hasMatch())
            << line.time;
    }
    EXPECT_EQ(outcomes, (std::map<std::string, std::string>{{willing.Path(), "done"},
                                                            {refusing.Path(), "refused"},
                                                            {vanishing.PortPath(), "lost"}}));
}

// Two programs appending to one record at the same time: every line whole, none lost.
TEST(CliRecord, TwoProgramsAppendToOneRecordAtOnce) {
    QTemporaryDir folder;
    const QString record = folder.filePath("uploads.jsonl");
    std::vector<std::unique_ptr<DisplayRun>> displays;
    QStringList first = {"send", "--default", "--quiet", "--record", record};
    QStringList second = first;
    for (int i = 0; i < 16; ++i) {
        displays.push_back(std::make_unique<DisplayRun>());
        (i % 2 == 0 ? first : second) << "--port" << Q(displays.back()->Path());
    }
    CliResult other;
    const CliResult one = RunCli(first, [&](QProcess&) { other = RunCli(second); });

    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(other.exitCode, 0) << other.err;
    std::size_t damaged = 0;
    const std::vector<UploadRecord> records = Records(record, &damaged);
    EXPECT_EQ(damaged, 0u);
    EXPECT_EQ(records.size(), 16u);
    for (const UploadRecord& line : records)
        EXPECT_EQ(line.outcome, "done") << line.port;
}

// A record that cannot be written never stops the upload; the command fails after it. A named
// pipe at the record's name is no file: it is neither opened nor waited on.
TEST(CliRecord, ARecordThatCannotBeWrittenFailsTheCommandAfterTheUpload) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& record : {folder.path(), pipe}) {
        SCOPED_TRACE(record.toStdString());
        DisplayRun display;

        const CliResult result = RunCli(
            {"send", "--default", "--quiet", "--record", record, "--port", Q(display.Path())});

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(
            display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
        EXPECT_TRUE(
            Holds(result.err, "cannot write the upload record " + record.toStdString() + ": "))
            << result.err;
    }
}

// record shows the last upload that ended done on each port, or on the one asked about.
TEST(CliRecord, RecordShowsTheLastGoodUploadPerPort) {
    QTemporaryDir folder;
    const QString path = folder.filePath("uploads.jsonl");
    FormatFields altered = Defaults();
    altered.unitsLb = "LB\"\xE9";
    auto line = [&](const std::string& port, const FormatFields& fields, const char* outcome) {
        return RecordLine(RecordOfUpload(port, "/formats/" + port + ".mv4", EncodeFormat(fields),
                                         outcome, "9.9"));
    };
    const std::string aFirst = line("COM3", Defaults(), "done");
    const std::string aLast = line("COM3", altered, "done");
    const std::string b = line("/dev/ttyUSB7", Defaults(), "done");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string all = aFirst + b + "not a record\n" + aLast +
                                line("COM3", Defaults(), "refused") +
                                line("COM4", Defaults(), "cut after 41 of 107");
        file.write(all.data(), static_cast<qint64>(all.size()));
    }

    const CliResult json = RunCli({"record", path, "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, aLast + b);
    EXPECT_TRUE(Holds(json.err, "warning: 1 line of")) << json.err;

    // Asked by another name of the same device: COM3 is /dev/ttyS2 here.
    const CliResult one = RunCli({"record", path, "--port", "/dev/ttyS2"});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    const std::optional<UploadRecord> last = ReadRecordLine(aLast);
    ASSERT_TRUE(last);
    EXPECT_EQ(one.out,
              last->time + "\tCOM3\t/dev/ttyS2\t/formats/COM3.mv4\tdone\t" + last->sha256 + "\n");

    const CliResult none = RunCli({"record", path, "--port", "COM4"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(RunCli({"record", folder.filePath("missing")}).exitCode, 2);
}

} // namespace
