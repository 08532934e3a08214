#include "PelorinApp.h"

#include "AboutDlg.h"
#include "PlatformServices.h"
#include "ui/ApplicationName.h"
#include "ui/PelorinDlg.h"
#include "ui/StringTable.h"

#include <QMessageBox>

namespace {

// The start-up failure box: the text of the string resource, one OK button, no icon, the
// application's name as caption. Returns once the user has pressed OK.
void ShowStartupFailure(int stringId) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationName(), LoadResourceString(stringId),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

CPelorinApp::CPelorinApp(PlatformServices& services) : m_services(services) {}

bool CPelorinApp::InitInstance() {
    if (!m_services.InitSockets()) {
        ShowStartupFailure(IDP_SOCKETS_INIT_FAILED);
        return false;
    }
    if (!m_services.InitOle()) {
        ShowStartupFailure(IDP_OLE_INIT_FAILED);
        return false;
    }
    // Every About command makes a fresh box, owned by the main window.
    CPelorinDlg dlg(nullptr, [](QWidget* owner) {
        CAboutDlg about(owner);
        about.exec();
    });
    dlg.exec();
    return false;
}
