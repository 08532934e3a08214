#include "PelorinMain.h"

#include "PelorinApp.h"
#include "PlatformServices.h"
#include "StartupArguments.h"
#include "text/RunningMark.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QCoreApplication>

#include <string>
#include <vector>

int PelorinMain(int argc, char** argv) {
    HoldRunningMark();
    int qtArgc = argc > 0 ? 1 : 0;
    const std::vector<std::string> arguments = StartupArgumentList(argc, argv);
    // Reading the command line has no side effects: only an answer needs an application, and the
    // window starts without making one first.
    const StartupRequest request = ReadStartupArguments(arguments);
    if (request.action != StartupRequest::Action::RunWindow) {
        // The answers speak the user's language too, and need no display: a core application
        // for them alone.
        QCoreApplication answering(qtArgc, argv);
        InstallTranslations(answering);
        return AnswerStartupRequest(ReadStartupArguments(arguments));
    }
    QApplication application(qtArgc, argv);
    InstallTranslations(application);
    SystemServices services;
    CPelorinApp app(services, StartupPath(request.path));
    app.InitInstance();
    return 0;
}
