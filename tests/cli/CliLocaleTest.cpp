// pelorin-cli's output for machines under a locale that writes numbers with a decimal comma.
#include "CliRun.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A German locale built into a folder of the test's own (LOCPATH), so that the test needs no
// locale installed on the machine; empty when this machine cannot build one.
class CommaLocale {
public:
    CommaLocale() {
        if (!m_folder.isValid())
            return;
        const QString locale = m_folder.filePath(QStringLiteral("de_DE.UTF-8"));
        QProcess build;
        build.start(QStringLiteral("localedef"),
                    {"-i", "de_DE", "-f", "UTF-8", "--no-archive", locale});
        if (!build.waitForFinished(60'000) || build.exitStatus() != QProcess::NormalExit)
            return;
        // localedef may warn and still build it; what counts is the comma.
        QProcess print;
        print.setProcessEnvironment(Environment());
        print.start(QStringLiteral("printf"), {"%.1f", "0.5"});
        if (print.waitForFinished(10'000) && print.readAllStandardOutput() == "0,5")
            m_ready = true;
    }

    bool Ready() const { return m_ready; }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LOCPATH"), m_folder.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        return environment;
    }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// Every line of a JSON output is JSON, also with the user's numbers written "0,111".
TEST(CliLocale, JsonNumbersAreTheCLocalesUnderACommaDecimalLocale) {
    const CommaLocale locale;
    if (!locale.Ready())
        GTEST_SKIP() << "no comma-decimal locale could be built here (localedef and the locale "
                        "definitions of the locales package are needed)";
    ScaleProgram scale({"--rate", "50", "--baud", "19200"});
    const QStringList commands[] = {
        {"listen", "--port", QString::fromStdString(scale.Path()), "--default", "--json", "-n",
         "3"},
        {"check", "--default", "--frame", "<LF> 1GM      5.025lb <CR>", "--json"},
        {"show", "--default", "--json"},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(locale.Environment());
        process.start(QStringLiteral(PELORIN_CLI), arguments);
        ASSERT_TRUE(process.waitForFinished(60'000));
        const QByteArray out = process.readAllStandardOutput();
        ASSERT_FALSE(out.isEmpty()) << process.readAllStandardError().toStdString();
        // listen writes one object a line; the others one document.
        const QList<QByteArray> documents =
            arguments.front() == "listen" ? out.trimmed().split('\n') : QList<QByteArray>{out};
        for (const QByteArray& document : documents) {
            QJsonParseError error;
            QJsonDocument::fromJson(document, &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError)
                << error.errorString().toStdString() << " in " << document.toStdString();
        }
    }
}

} // namespace
