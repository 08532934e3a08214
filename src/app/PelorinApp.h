#pragma once

class PlatformServices;

// Start-up: brings up the platform services, refuses to run when one fails, and runs the main
// configuration window as the program's only top-level window.
class CPelorinApp {
public:
    explicit CPelorinApp(PlatformServices& services);

    // Returns false on every path: the program ends as soon as the main window has closed.
    bool InitInstance();

private:
    PlatformServices& m_services;
};
