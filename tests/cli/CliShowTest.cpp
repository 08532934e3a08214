// pelorin-cli show and ports, end to end.
#include "CliRun.h"
#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

QString Key(const FieldRow& row) {
    QString label = QString::fromLatin1(row.label).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString group = QString::fromLatin1(GroupCaption(row.group));
    return group.isEmpty() || row.IsFlag() ? label : group + QLatin1Char(' ') + label;
}

// Every value of the object against the format, texts exactly and flags as booleans.
void ExpectJsonHolds(const std::string& json, const FormatFields& fields) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    const QJsonObject object = document.object();
    EXPECT_EQ(object.size(), static_cast<qsizetype>(kFieldCount));
    for (const FieldRow& row : kFieldTable) {
        const QJsonValue value = object.value(Key(row));
        SCOPED_TRACE(Key(row).toStdString());
        if (row.IsFlag()) {
            ASSERT_TRUE(value.isBool());
            EXPECT_EQ(value.toBool(), fields.*row.flag != 0);
        } else {
            ASSERT_TRUE(value.isString());
            EXPECT_EQ(value.toString(), QString::fromLatin1(fields.*row.text));
        }
    }
}

TEST(CliShow, JsonOfTheDefaultKeyedByGroupAndLabel) {
    const CliResult result = RunCli({"show", "--default", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    ExpectJsonHolds(result.out, fields);
    for (const char* key : {"\"Motion Flag On\": \"77\"", "\"Total length\": \"20\"",
                            "\"NoCase\": true", "\"Suppress Leading Zeros\": false"})
        EXPECT_NE(result.out.find(key), std::string::npos) << key;
}

TEST(CliShow, JsonOfAFileWithEveryValueAlteredGivesTheTextsAsDecoded) {
    const FormatFields altered = AlteredFields();
    FormatFields defaults;
    defaults.SetFromRecord(kDefaultFormat);
    for (const FieldRow& row : kFieldTable) // the file really differs everywhere
        ASSERT_TRUE(row.IsFlag() ? altered.*row.flag != defaults.*row.flag
                                 : altered.*row.text != defaults.*row.text)
            << row.label;
    QTemporaryDir folder;
    const std::string file = folder.filePath("altered.mv4").toStdString();
    ASSERT_FALSE(WriteFormatFile(file, EncodeFormat(altered)));

    const CliResult result = RunCli({"show", "--json", QString::fromStdString(file)});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ExpectJsonHolds(result.out, altered);
}

TEST(CliShow, TableQuotesTextsSoBlanksShowAndFlagsReadOnOrOff) {
    const CliResult result = RunCli({"show", "--default"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const char* line : {"\nUnits       None                    \"   \"\n",
                             "\nMode        NoCase                  on\n",
                             "\n            Suppress Leading Zeros  off\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
}

TEST(CliPorts, JsonListsTheDialogsEntriesFirst) {
    const CliResult result = RunCli({"ports", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QJsonArray ports = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
    ASSERT_GE(ports.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QJsonObject port = ports.at(i).toObject();
        EXPECT_EQ(port.value("name").toString(), QStringLiteral("COM%1").arg(i + 1));
        EXPECT_EQ(port.value("path").toString(), QStringLiteral("/dev/ttyS%1").arg(i));
        EXPECT_TRUE(port.contains("serialNumber"));
    }
}

} // namespace

namespace {

// show and check read what File, Open would show, after the word it would have asked with.
// A name given in another encoding than UTF-8 (Latin-1 here) is the file's name all the same.
TEST(CliShowAndCheck, AFileNameThatIsNotUtf8IsOpenedAndShownEscaped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string name = "caf\xE9.mv4";
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    ASSERT_FALSE(WriteFormatFile(folder.path().toStdString() + "/" + name, EncodeFormat(fields)));
    const struct {
        QString command; // $name: the name's bytes
        int status;
        std::string err;
    } cases[] = {
        {QStringLiteral("show \"$name\" --json"), 0, ""},
        {QStringLiteral("check --default --frame-file \"$name\""), 1, ""},
        {QStringLiteral("show \"x$name\""), 2,
         "pelorin-cli: cannot read the format file xcaf\\xE9.mv4: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        // Through a shell: a QProcess would turn the arguments into UTF-8.
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral("/bin/sh"),
                      {"-c",
                       QStringLiteral("name=$(printf 'caf\\351.mv4'); exec \"$0\" ") + c.command,
                       QStringLiteral(PELORIN_CLI)});
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitCode(), c.status) << process.readAllStandardError().toStdString();
        EXPECT_EQ(process.readAllStandardError().toStdString(), c.err);
    }
    // QTemporaryDir names its entries in UTF-8 and cannot remove this one: its folder would stay.
    std::remove((folder.path().toStdString() + "/" + name).c_str());
}

TEST(CliShowAndCheck, AFileNotShapedLikeAFormatIsReadAfterAWarning) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("empty.mv4").toStdString();
    ASSERT_FALSE(WriteFormatFile(path, ""));
    for (const char* command : {"show", "check"}) {
        const CliResult result = RunCli({command, QString::fromStdString(path)});

        EXPECT_NE(result.exitCode, 2) << command << ": " << result.err;
        EXPECT_EQ(result.err, "pelorin-cli: warning: " + path +
                                  " does not look like a format file: it holds 0 values where a "
                                  "format has 38\n")
            << command;
        EXPECT_FALSE(result.out.empty()) << command;
    }
}

} // namespace
