#include "PelorinApp.h"

#include "AboutDlg.h"
#include "PlatformServices.h"
#include "StartupFailures.h"
#include "text/Latin1Text.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/mainwindow/PelorinDlg.h"
#include "ui/mainwindow/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>

#include <cstdio>
#include <memory>

#include <utility>

namespace {

// The start-up failure box: the text, one OK button, no icon, the application's name as
// caption. Returns once the user has pressed OK.
void ShowStartupFailure(const char* text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationName(),
                    QCoreApplication::translate("CPelorinApp", text), QMessageBox::Ok);
    box.exec();
}

} // namespace

CPelorinApp::CPelorinApp(PlatformServices& services, QString startFile)
    : m_services(services), m_startFile(std::move(startFile)) {}

bool CPelorinApp::InitInstance() {
    if (!m_services.InitSockets()) {
        ShowStartupFailure(kSocketsInitFailed);
        return false;
    }
    if (!m_services.InitOle()) {
        ShowStartupFailure(kOleInitFailed);
        return false;
    }
    // Every About command makes a fresh box, owned by the main window.
    CPelorinDlg dlg(nullptr, [](QWidget* owner) {
        CAboutDlg about(owner);
        about.exec();
    });
    // Settings that cannot be read are left out with a line, never a box: the window comes up all
    // the same and writes them anew.
    const std::unique_ptr<QSettings> settings =
        OpenProgramSettings(QCoreApplication::applicationDirPath());
    if (!dlg.RememberIn(*settings))
        std::fprintf(stderr, "pelorin: %s\n",
                     qUtf8Printable(
                         QCoreApplication::translate(
                             "CPelorinApp", "the settings in %1 could not be read and are left out")
                             .arg(QDir::toNativeSeparators(settings->fileName()))));
    if (!m_startFile.isEmpty())
        dlg.OpenAtStart(m_startFile);
    dlg.exec();
    return false;
}
