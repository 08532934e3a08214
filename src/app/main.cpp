// Entry of the program: one application object, start-up, and the end once the main window has
// closed. The command line is not read; Qt is given the program name alone, so no argument can
// change how the program starts.
#include "PelorinApp.h"
#include "PlatformServices.h"

#include <QApplication>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    SystemServices services;
    CPelorinApp app(services);
    app.InitInstance();
    return 0;
}
