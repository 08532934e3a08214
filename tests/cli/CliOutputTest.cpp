// pelorin-cli when its standard output cannot take what it writes.
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CliOutput, OutputThatCannotBeWrittenIsReportedAndFails) {
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"show", "--default"}, 1},
        {{"show", "--json", "--default"}, 1},
        {{"--help"}, 1},
        {{"--version"}, 1},
        // check's 1 means that it found problems.
        {{"check", "--default"}, 2},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PELORIN_CLI), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60'000)) << c.arguments.join(' ').toStdString();

        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "pelorin-cli: cannot write the output: No space left on device\n");
    }
}

} // namespace
