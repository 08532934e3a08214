// One start-up of the program for the start-up benchmark, exactly as the program starts: it
// writes one line to stdout once the main window's first paint has been delivered, then closes
// the window and exits.
#include "FirstPaint.h"
#include "app/PelorinMain.h"
#include "ui/mainwindow/PelorinDlg.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Watches the window's application, not the one start-up makes first to answer --help.
void WatchFirstPaint() {
    static FirstPaint<CPelorinDlg> probe;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(&probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

int main(int argc, char** argv) {
    return PelorinMain(argc > 0 ? 1 : 0, argv);
}
