// What the window remembers between runs, written to settings and read back; anything in them
// that this program did not write leaves them all out.
#include "ui/mainwindow/ProgramSettings.h"
#include "transfer/LineSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ProgramSettings, WhatIsWrittenReadsBackAndAnythingElseIsDamage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pelorin.ini"));
    RememberedValues values;
    values.uploadPort = QStringLiteral("rfc2217://10.0.4.20:4001");
    values.formatFolder = QStringLiteral("/srv/formats/Waage \u00E9");
    values.frameCheck.listenPort = QStringLiteral("ttyUSB1");
    values.frameCheck.line = ParseLineSettings("4800,e,7,1.5");
    values.frameCheck.heardFrame = std::string("\n 1G\0\xFF  5.0kg \r", 15);
    values.frameCheck.captureFolder = QStringLiteral("/tmp/captures");
    {
        QSettings settings(path, QSettings::IniFormat);
        WriteRemembered(settings, values);
    }
    QSettings settings(path, QSettings::IniFormat);
    bool damaged = true;
    const RememberedValues read = ReadRemembered(settings, damaged);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(read.uploadPort, values.uploadPort);
    EXPECT_EQ(read.formatFolder, values.formatFolder);
    EXPECT_EQ(read.frameCheck.listenPort, values.frameCheck.listenPort);
    EXPECT_EQ(LineSettingsText(read.frameCheck.line), "4800,e,7,1.5");
    EXPECT_EQ(read.frameCheck.heardFrame, values.frameCheck.heardFrame);
    EXPECT_EQ(read.frameCheck.captureFolder, values.frameCheck.captureFolder);

    const struct {
        const char* name;
        const char* key;
        QVariant value;
    } damages[] = {
        {"a key of no value of ours", "Window/Geometry", QStringLiteral("1,2")},
        {"line settings that do not parse", "FrameCheck/Line", QStringLiteral("fast")},
        {"a frame that is no bytes", "FrameCheck/Frame", 42},
    };
    for (const auto& c : damages) {
        QSettings broken(path, QSettings::IniFormat);
        WriteRemembered(broken, values);
        broken.setValue(QLatin1String(c.key), c.value);
        broken.sync();
        QSettings again(path, QSettings::IniFormat);
        const RememberedValues left = ReadRemembered(again, damaged);
        EXPECT_TRUE(damaged) << c.name;
        EXPECT_TRUE(left.uploadPort.isEmpty()) << c.name;
        EXPECT_FALSE(left.frameCheck.heardFrame) << c.name;
    }
}

// pelorin.ini beside the program keeps the settings there (the portable build ships it, with
// comments alone); without it the settings are where the platform keeps them.
TEST(ProgramSettings, AFileBesideTheProgramKeepsThemThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString beside = folder.filePath(QString::fromLatin1(kPortableSettingsName));
    EXPECT_NE(OpenProgramSettings(folder.path())->fileName(), beside);
    {
        QFile marker(beside);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("; Pelorin's settings in its portable folder.\n");
    }
    const std::unique_ptr<QSettings> settings = OpenProgramSettings(folder.path());
    EXPECT_EQ(settings->fileName(), beside);
    bool damaged = true;
    ReadRemembered(*settings, damaged);
    EXPECT_FALSE(damaged);
}

} // namespace
