#include "StartupArguments.h"

#include "PelorinVersion.h"
#include "StartupConsole.h"
#include "text/ConsoleText.h"

#include "ui/mainwindow/ProgramSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

const char* const kStartupUsage = QT_TRANSLATE_NOOP(
    "StartupArguments",
    "Usage: pelorin [FILE]\n"
    "\n"
    "Opens the MV481 Smart Configuration window with the built-in default format or,\n"
    "given FILE, with the format in that file (an .mv4 file), read as File, Open reads it.\n"
    "pelorin-cli does the same work from a terminal.\n"
    "\n"
    "It remembers the dialogs' last ports, Frame Check's line and frame, the\n"
    "folders last used and the upload record, never the format itself.\n"
    "\n"
    "Options:\n"
    "  --reset-settings  forget what the program remembers, and end\n"
    "  --version         show the program's version\n"
    "  --help            show this text\n");

namespace {

constexpr char kProgram[] = "pelorin";

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// An argument as the system gave it, for a message.
QString Local(const std::string& argument) {
    return StartupPath(argument);
}

// Forgets every setting of the program where it keeps them.
int ForgetSettings() {
    const std::unique_ptr<QSettings> settings =
        OpenProgramSettings(QCoreApplication::applicationDirPath());
    settings->clear();
    settings->sync();
    // Garbage read before the clear leaves its error behind: what counts is what is left.
    const std::unique_ptr<QSettings> left =
        OpenProgramSettings(QCoreApplication::applicationDirPath());
    if (left->status() == QSettings::NoError && left->allKeys().isEmpty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", kProgram,
                 qUtf8Printable(QCoreApplication::translate("StartupArguments",
                                                            "cannot forget the settings in %1")
                                    .arg(settings->fileName())));
    return 1;
}

StartupRequest Refuse(std::string error) {
    StartupRequest request;
    request.action = StartupRequest::Action::Refuse;
    request.error = std::move(error);
    return request;
}

// The answer on its stream, or in a box where the program has no console to write to.
int WriteAnswer(std::FILE* stream, const std::string& text, int status) {
    if (!AnswersHaveAConsole(stream)) {
        ShowAnswerInBox(text, stream == stderr);
        return status;
    }
    if (WriteText(stream, text))
        return status;
    const int reason = errno;
    const QString why =
        reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                    : QCoreApplication::translate("StartupArguments", "the system gave no reason");
    WriteText(stderr, std::string(kProgram) + ": " +
                          Utf8(QCoreApplication::translate("StartupArguments",
                                                           "cannot write the output: %1")
                                   .arg(why)) +
                          "\n");
    return stream == stderr ? status : 1;
}

} // namespace

StartupRequest ReadStartupArguments(const std::vector<std::string>& arguments) {
    StartupRequest request;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option && (argument == "--help" || argument == "-h")) {
            request.action = StartupRequest::Action::ShowHelp;
        } else if (option && (argument == "--version" || argument == "-v")) {
            if (request.action != StartupRequest::Action::ShowHelp)
                request.action = StartupRequest::Action::ShowVersion;
        } else if (option && argument == "--reset-settings") {
            if (request.action == StartupRequest::Action::RunWindow)
                request.action = StartupRequest::Action::ResetSettings;
        } else if (option) {
            return Refuse(Utf8(QCoreApplication::translate("StartupArguments", "unknown option %1")
                                   .arg(Local(argument))));
        } else if (argument.empty()) {
            return Refuse(
                Utf8(QCoreApplication::translate("StartupArguments", "an empty file name")));
        } else if (!request.path.empty()) {
            return Refuse(Utf8(
                QCoreApplication::translate("StartupArguments", "one file at a time: %1 and %2")
                    .arg(Local(request.path), Local(argument))));
        } else {
            request.path = argument;
        }
    }
    if (request.action != StartupRequest::Action::RunWindow)
        request.path.clear();
    return request;
}

int AnswerStartupRequest(const StartupRequest& request) {
    switch (request.action) {
    case StartupRequest::Action::RunWindow:
        return -1;
    case StartupRequest::Action::ShowHelp:
        return WriteAnswer(stdout,
                           Utf8(QCoreApplication::translate("StartupArguments", kStartupUsage)), 0);
    case StartupRequest::Action::ShowVersion:
        return WriteAnswer(stdout, std::string(kProgram) + " " + PELORIN_VERSION + "\n", 0);
    case StartupRequest::Action::ResetSettings:
        return ForgetSettings();
    case StartupRequest::Action::Refuse:
        break;
    }
    return WriteAnswer(
        stderr,
        std::string(kProgram) + ": " + request.error + "\n" +
            Utf8(QCoreApplication::translate("StartupArguments", "Try \"%1 --help\".")
                     .arg(QLatin1String(kProgram))) +
            "\n",
        2);
}

std::vector<std::string> StartupArgumentList(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef Q_OS_WIN
    // argv is in the ANSI code page, which has no letter for most names: the wide command line
    // instead, split as Windows splits it.
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    if (wide != nullptr)
        LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

QString StartupPath(const std::string& argument) {
#ifdef Q_OS_WIN
    return QString::fromStdString(argument);
#else
    return QFile::decodeName(QByteArray::fromStdString(argument));
#endif
}
