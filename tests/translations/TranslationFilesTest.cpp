// The .ts files in the tree against the sources: lupdate runs over the sources into a copy of
// each, exactly as `make translations` does but keeping what has gone, and the copy must hold no
// unfinished or vanished entry and no translation that loses a placeholder or an access key.
#include "TsCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Split(const char* joined) {
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The catalogue after lupdate has brought a copy in step with the sources, as `make translations`
// does but keeping what has gone; English keeps only the plural forms.
QStringList ProblemsAfterUpdate(const QString& ts, QStringList options) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    EXPECT_TRUE(QFile::copy(ts, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PELORIN_LUPDATE),
                  options << Split(PELORIN_LUPDATE_SOURCES) << QStringLiteral("-ts") << copy);
    EXPECT_TRUE(lupdate.waitForFinished(-1));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return TsProblems(Read(copy));
}

TEST(TranslationFiles, EveryTextOfTheSourcesIsTranslatedAndNoneHasGone) {
    QStringList catalogues = Split(PELORIN_TS_FILES);
    catalogues << QStringLiteral(PELORIN_EN_TS_FILE);
    for (const QString& ts : catalogues) {
        QStringList options = Split(PELORIN_LUPDATE_OPTIONS);
        if (ts == QStringLiteral(PELORIN_EN_TS_FILE))
            options << QStringLiteral("-pluralonly");
        const QStringList problems = ProblemsAfterUpdate(ts, options);
        EXPECT_TRUE(problems.isEmpty())
            << ts.toStdString() << " (run `make translations`, then translate):\n"
            << problems.join(QLatin1Char('\n')).toStdString();
    }
}

QString Ts(const QString& messages) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS "
                          "version=\"2.1\" language=\"de_DE\"><context><name>C</name>") +
           messages + QStringLiteral("</context></TS>");
}

QString Message(const QString& source, const QString& translation, const QString& type = {}) {
    return QStringLiteral("<message><source>") + source + QStringLiteral("</source><translation") +
           (type.isEmpty() ? QString() : QStringLiteral(" type=\"") + type + QLatin1Char('"')) +
           QLatin1Char('>') + translation + QStringLiteral("</translation></message>");
}

// A counted entry with its plural forms.
QString Counted(const QString& source, const QStringList& forms) {
    QString message = QStringLiteral("<message numerus=\"yes\"><source>") + source +
                      QStringLiteral("</source><translation>");
    for (const QString& form : forms)
        message += QStringLiteral("<numerusform>") + form + QStringLiteral("</numerusform>");
    return message + QStringLiteral("</translation></message>");
}

TEST(TranslationFiles, TheCheckNamesEachFaultyEntry) {
    struct Case {
        QString message;
        QString fault; // empty: the entry is sound
    };
    const Case cases[] = {
        {Message("&amp;File", "&amp;Datei"), {}},
        {Message("%1 is %2", "%2 ist %1"), {}},
        {Message("Fish &amp;&amp; chips", "Fisch &amp;&amp; Pommes"), {}},
        {Message("New", "", "unfinished"), "\"New\" is not translated"},
        {Message("Old", "Alt", "vanished"), "\"Old\" is no longer in the code"},
        {Message("Older", "Älter", "obsolete"), "\"Older\" is no longer in the code"},
        {Message("Empty", ""), "\"Empty\" has an empty translation"},
        {Message("%1 of %2", "%1 von"), "\"%1 of %2\" has other placeholders"},
        {Message("&amp;Open", "Öffnen"), "\"&Open\" has other access keys"},
        {Counted("%n frames of %1", {"%n Telegramm von %1", "%n Telegramme von %1"}), {}},
        {Message("Frame: %1 characters", "Telegramm: %1 Zeichen"),
         "\"Frame: %1 characters\" has a count without plural forms"},
        {Message("%1 of %2 wake codes", "%1 von %2 Weckcodes"),
         "\"%1 of %2 wake codes\" has a count without plural forms"},
        {Message("%n frames", "%n Telegramme"), "\"%n frames\" has a count (%n) without plural"},
        {Counted("%n frames", {"%n Telegramme"}), "\"%n frames\" has fewer than two plural forms"},
        {Counted("%n frames", {"%n Telegramm", ""}), "\"%n frames\" has an empty translation"},
        {Counted("%n frames of %1", {"ein Telegramm von %1", "%n Telegramme von %1"}),
         "\"%n frames of %1\" has other placeholders"},
    };
    for (const Case& c : cases) {
        const QStringList problems = TsProblems(Ts(c.message));
        if (c.fault.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(' ').toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.fault.toStdString();
            EXPECT_TRUE(problems.front().startsWith("C: " + c.fault))
                << problems.front().toStdString();
        }
    }
    EXPECT_FALSE(TsProblems(QStringLiteral("<TS><context>")).isEmpty());
}

} // namespace
