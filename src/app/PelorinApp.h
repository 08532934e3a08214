#pragma once

#include <QString>

class PlatformServices;

// Start-up: brings up the platform services, refuses to run when one fails, and runs the main
// configuration window as the program's only top-level window; a format file named on the
// command line opens in it as File, Open would open it.
class CPelorinApp {
public:
    explicit CPelorinApp(PlatformServices& services, QString startFile = {});

    // Returns false on every path: the program ends as soon as the main window has closed.
    bool InitInstance();

private:
    PlatformServices& m_services;
    QString m_startFile;
};
