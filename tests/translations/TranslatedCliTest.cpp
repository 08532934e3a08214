// pelorin-cli in the language of the locale it runs under: the report and the messages in German,
// Spanish or English (United States) as before, and JSON, its keys and the problem codes the same
// in every language.
#include "support/ScriptedServer.h"

#include "PtyMaster.h"
#include "support/FramesOnRepeat.h"
#include "support/UniquePortPath.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CliRun {
    QString out;
    QString err;
    int status;
};

// pelorin-cli under LC_ALL=locale, or with LANG=locale and the list of languages LANGUAGE.
CliRun Cli(const QString& locale, const QStringList& arguments, const QString& languages = {}) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    if (languages.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale);
    } else {
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    }
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(PELORIN_CLI), arguments);
    EXPECT_TRUE(cli.waitForFinished(-1));
    return {QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError()), cli.exitCode()};
}

// A frame whose mode letter the default format does not know.
const QStringList kCheck = {QStringLiteral("check"), QStringLiteral("--default"),
                            QStringLiteral("--frame"),
                            QStringLiteral("<LF> 1X       5.025lb <CR>")};

TEST(TranslatedCli, TheReportAndMessagesSpeakTheLocalesLanguage) {
    const struct {
        const char* locale;
        const char* heading;  // of the problems
        const char* sentence; // the unknown mode, as the report words it
        const char* refusal;  // of an unknown command
        const char* line;     // the refusal of a parity that listen does not offer
    } cases[] = {
        {"C", "Problems:", "Mode reads 'X' (code 88) at position 3", "unknown command \"bogus\"",
         "Cannot listen with the line settings \"9600,m,8,1\": the parity must be n (none), e "
         "(even) or o (odd)."},
        {"en_GB.UTF-8", "Problems:", "Mode reads 'X' (code 88) at position 3",
         "unknown command \"bogus\"",
         "Cannot listen with the line settings \"9600,m,8,1\": the parity must be n (none), e "
         "(even) or o (odd)."},
        {"de_DE.UTF-8", "Probleme:", "Modus liest 'X' (Code 88) an Position 3",
         "unbekannter Befehl „bogus“",
         "Mit den Leitungseinstellungen „9600,m,8,1“ lässt sich nicht mithören: die Parität "
         "muss n (keine), e (gerade) oder o (ungerade) sein."},
        {"es_ES.UTF-8", "Problemas:", "Modo lee 'X' (código 88) en la posición 3",
         "orden desconocida \"bogus\"",
         "No se puede escuchar con los ajustes de línea \"9600,m,8,1\": la paridad debe ser n "
         "(ninguna), e (par) o o (impar)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const CliRun check = Cli(QString::fromLatin1(c.locale), kCheck);
        EXPECT_EQ(check.status, 1) << check.err.toStdString();
        EXPECT_TRUE(check.out.contains(QString::fromUtf8(c.heading))) << check.out.toStdString();
        EXPECT_TRUE(check.out.contains(QString::fromUtf8(c.sentence))) << check.out.toStdString();
        EXPECT_TRUE(check.out.contains(QStringLiteral("unknown-mode")));
        const CliRun bogus = Cli(QString::fromLatin1(c.locale), {QStringLiteral("bogus")});
        EXPECT_EQ(bogus.status, 2);
        EXPECT_TRUE(bogus.err.contains(QString::fromUtf8(c.refusal))) << bogus.err.toStdString();
        const CliRun line =
            Cli(QString::fromLatin1(c.locale),
                {QStringLiteral("listen"), QStringLiteral("--port"), QStringLiteral("COM1"),
                 QStringLiteral("--line"), QStringLiteral("9600,m,8,1")});
        EXPECT_EQ(line.status, 2);
        EXPECT_TRUE(
            line.err.startsWith(QStringLiteral("pelorin-cli: ") + QString::fromUtf8(c.line) + "\n"))
            << line.err.toStdString();
    }
}

// The readings in the words of the trade: a weighing mode and each flag's states as the language
// says them ("in motion" and "stable", not "on" and "off").
TEST(TranslatedCli, TheReadingsAreTheTradesWords) {
    const struct {
        const char* locale;
        std::vector<const char*> readings; // Motion, Overcap, CenterZero, Mode, in this order
    } cases[] = {
        {"de_DE.UTF-8",
         {"\"M\"           Bewegung\n", "keine Überlast\n", "außerhalb des Nullpunkts\n",
          "\"G\"           Brutto\n"}},
        {"es_ES.UTF-8",
         {"\"M\"           en movimiento\n", "sin sobrecarga\n", "fuera del centro de cero\n",
          "\"G\"           bruto\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString report =
            Cli(QString::fromLatin1(c.locale),
                {QStringLiteral("check"), QStringLiteral("--default"), QStringLiteral("--frame"),
                 QStringLiteral("<LF> 1GM      5.025lb <CR>")})
                .out;
        qsizetype at = 0;
        for (const char* reading : c.readings) {
            at = report.indexOf(QString::fromUtf8(reading), at);
            EXPECT_GE(at, 0) << reading << " in\n" << report.toStdString();
        }
    }
}

// Counts take the language's plural forms, English's too; LANGUAGE's list, where set, picks the
// language before LANG does.
TEST(TranslatedCli, CountsTakeTheLanguagesPluralForms) {
    const struct {
        const char* locale;
        const char* languages;
        const char* one;
        const char* two;
    } cases[] = {
        {"C", "", "Frame: 1 character,", "Frame: 2 characters,"},
        {"en_US.UTF-8", "", "Frame: 1 character,", "Frame: 2 characters,"},
        {"de_DE.UTF-8", "", "Telegramm: 1 Zeichen,", "Telegramm: 2 Zeichen,"},
        {"es_ES.UTF-8", "", "Trama: 1 carácter,", "Trama: 2 caracteres,"},
        {"de_DE.UTF-8", "en_US:de", "Frame: 1 character,", "Frame: 2 characters,"},
        {"de_DE.UTF-8", "es:de", "Trama: 1 carácter,", "Trama: 2 caracteres,"},
        {"es_ES.UTF-8", "fr:de_AT", "Telegramm: 1 Zeichen,", "Telegramm: 2 Zeichen,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " LANGUAGE=" + c.languages);
        const auto frame = [&](const char* text) {
            return Cli(QString::fromLatin1(c.locale),
                       {QStringLiteral("check"), QStringLiteral("--default"),
                        QStringLiteral("--frame"), QString::fromLatin1(text)},
                       QString::fromLatin1(c.languages))
                .out;
        };
        const QString one = frame("x");
        EXPECT_TRUE(one.startsWith(QString::fromUtf8(c.one))) << one.toStdString();
        const QString two = frame("xy");
        EXPECT_TRUE(two.startsWith(QString::fromUtf8(c.two))) << two.toStdString();
    }
}

// A device server that takes the connection and then fails the line comes with its reason in the
// language: it hangs up, it refuses the serial option, it never confirms the settings.
TEST(TranslatedCli, ADeviceServersFailureSpeaksTheLocalesLanguage) {
    const struct {
        const char* locale;
        const char* hungUp;
        const char* refused;
        const char* silent;
    } cases[] = {
        {"de_DE.UTF-8", "bevor er die Leitungseinstellungen übernommen hat.",
         "nimmt an diesem Port keine seriellen Einstellungen nach RFC 2217 an. Wenn er die "
         "Leitungseinstellungen selbst hält, socket://%1 schreiben.",
         "hat die Leitungseinstellungen nicht innerhalb von 5 s bestätigt. Ist an diesem Port "
         "RFC 2217 (Telnet) eingeschaltet? Für einen reinen TCP-Port socket://%1 schreiben."},
        {"es_ES.UTF-8", "antes de aceptar los ajustes de línea.",
         "no acepta ajustes serie RFC 2217 en este puerto. Si mantiene él mismo los ajustes de "
         "línea, escriba socket://%1.",
         "no confirmó los ajustes de línea en 5 s. ¿Tiene ese puerto RFC 2217 (Telnet) activado? "
         "Para un puerto TCP sin más, escriba socket://%1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ScriptedServer hangsUp;
        ScriptedServer refuses;
        ScriptedServer silent;
        const auto address = [](const ScriptedServer& server) {
            return QStringLiteral("127.0.0.1:%1").arg(server.Port());
        };
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(PELORIN_CLI),
                  {"send", "--default", "--port", "rfc2217://" + address(hangsUp), "--port",
                   "rfc2217://" + address(refuses), "--port", "rfc2217://" + address(silent)});
        bool answered = false;
        while (!cli.waitForFinished(10)) {
            // Each answers once the client's greeting is in.
            if (!answered && !hangsUp.Received().empty() && !refuses.Received().empty()) {
                hangsUp.Hang();
                refuses.Send("\xff\xfe\x2c"); // DONT COM-PORT-OPTION
                answered = true;
            }
        }
        ASSERT_TRUE(answered);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.hungUp))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.refused).arg(address(refuses))))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.silent).arg(address(silent))))
            << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("the device server"))) << err.toStdString();
    }
}

// A line's hint joined after "pelorin-cli: " is a clause in the language's own form: German keeps
// the capital of its noun, where lowercasing the sentence's first letter would drop it.
TEST(TranslatedCli, ALinesHintIsTheLanguagesClause) {
    const struct {
        const char* locale;
        const char* hint;
    } cases[] = {
        {"de_DE.UTF-8", "pelorin-cli: Telegramme mit 4 und 20 Zeichen kamen: ein Format liest"},
        {"es_ES.UTF-8", "pelorin-cli: llegaron tramas de 4 y 20 caracteres: un formato lee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        PtyMaster instrument;
        const UniquePortPath port(instrument.SlavePath());
        const std::string frames = "\n 1G       5.025lb \r\nOL\r";
        FramesOnRepeat sending(instrument.Fd(), frames);
        const CliRun listen = Cli(QString::fromLatin1(c.locale),
                                  {QStringLiteral("listen"), QStringLiteral("--port"),
                                   QString::fromStdString(port.Path()), QStringLiteral("--default"),
                                   QStringLiteral("--seconds"), QStringLiteral("1.2")});
        sending.Stop();
        EXPECT_TRUE(listen.err.contains(QString::fromUtf8(c.hint))) << listen.err.toStdString();
    }
}

TEST(TranslatedCli, JsonIsTheSameInEveryLanguage) {
    QStringList json = kCheck;
    json << QStringLiteral("--json");
    const CliRun english = Cli(QStringLiteral("C"), json);
    ASSERT_TRUE(english.out.contains(QStringLiteral("\"code\": \"unknown-mode\"")))
        << english.out.toStdString();
    for (const char* locale : {"de_DE.UTF-8", "es_ES.UTF-8"})
        EXPECT_EQ(Cli(QString::fromLatin1(locale), json).out, english.out) << locale;
}

} // namespace
