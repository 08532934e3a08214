// Entry of the program: the command line is read before anything else, so that --help and
// --version answer without a display; then one application object, start-up, and the end once
// the main window has closed. Qt is given the program name alone, so no argument of Qt's own can
// change how the program starts.
#include "PelorinApp.h"
#include "PlatformServices.h"
#include "StartupArguments.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    StartupRequest request;
    {
        // The answers speak the user's language too, and need no display: a core application
        // for them alone, gone before the window's.
        QCoreApplication answering(qtArgc, argv);
        InstallTranslations(answering);
        request =
            ReadStartupArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
        if (const int status = AnswerStartupRequest(request); status >= 0)
            return status;
    }
    QApplication application(qtArgc, argv);
    InstallTranslations(application);
    SystemServices services;
    CPelorinApp app(services, QFile::decodeName(QByteArray::fromStdString(request.path)));
    app.InitInstance();
    return 0;
}
