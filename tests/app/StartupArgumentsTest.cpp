// The program's command line: read before any window, and answered as a command-line program
// answers, also where there is no display.
#include "app/StartupArguments.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = StartupRequest::Action;

TEST(StartupArguments, EachCommandLineGivesItsRequest) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string path;
        std::string error;
    } cases[] = {
        {{}, Action::RunWindow, "", ""},
        {{"scale 3.mv4"}, Action::RunWindow, "scale 3.mv4", ""},
        // A file that starts like an option is named after "--"; "-" alone is a name.
        {{"--", "--odd.mv4"}, Action::RunWindow, "--odd.mv4", ""},
        {{"-"}, Action::RunWindow, "-", ""},
        {{"--help"}, Action::ShowHelp, "", ""},
        {{"-h"}, Action::ShowHelp, "", ""},
        {{"--version"}, Action::ShowVersion, "", ""},
        {{"-v"}, Action::ShowVersion, "", ""},
        {{"--reset-settings"}, Action::ResetSettings, "", ""},
        {{"--reset-settings", "a.mv4"}, Action::ResetSettings, "", ""},
        {{"--reset-settings", "--help"}, Action::ShowHelp, "", ""},
        // Help wins over the version, and neither opens a file.
        {{"--version", "--help"}, Action::ShowHelp, "", ""},
        {{"a.mv4", "--version"}, Action::ShowVersion, "", ""},
        {{"--bogus"}, Action::Refuse, "", "unknown option --bogus"},
        {{"a.mv4", "-x"}, Action::Refuse, "", "unknown option -x"},
        {{"a.mv4", "b.mv4"}, Action::Refuse, "", "one file at a time: a.mv4 and b.mv4"},
        {{""}, Action::Refuse, "", "an empty file name"},
    };
    for (const auto& c : cases) {
        const StartupRequest request = ReadStartupArguments(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(request.action, c.action) << shown;
        EXPECT_EQ(request.path, c.path) << shown;
        EXPECT_EQ(request.error, c.error) << shown;
    }
}

// The installed program, run with no display at all: nothing may reach for one.
TEST(StartupArguments, TheProgramAnswersWithoutADisplay) {
    const struct {
        QStringList arguments;
        bool fullOutput; // standard output is /dev/full
        int exitCode;
        std::string out;
        std::string errStart;
    } cases[] = {
        {{"--version"}, false, 0, "pelorin 1.0.0.1\n", ""},
        {{"--help"}, false, 0, kStartupUsage, ""},
        {{"--help"}, true, 1, "", "pelorin: cannot write the output: No space left on device\n"},
        {{"--version"}, true, 1, "", "pelorin: cannot write the output: No space left on device\n"},
        {{"--frame"}, false, 2, "", "pelorin: unknown option --frame\nTry \"pelorin --help\".\n"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        QProcess process;
        process.setProcessEnvironment(environment);
        if (c.fullOutput)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PELORIN_PROGRAM), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60'000)) << shown;

        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << shown;
        EXPECT_EQ(process.exitCode(), c.exitCode) << shown;
        EXPECT_EQ(process.readAllStandardOutput().toStdString(), c.out) << shown;
        EXPECT_EQ(process.readAllStandardError().toStdString(), c.errStart) << shown;
    }
}

// --reset-settings forgets every setting where the program keeps them, without a display.
TEST(StartupArguments, ResetSettingsForgetsThemAll) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Pelorin/pelorin.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Send/Port"), QStringLiteral("ttyUSB4"));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELORIN_PROGRAM), {QStringLiteral("--reset-settings")});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_TRUE(settings.allKeys().isEmpty());
}

} // namespace
