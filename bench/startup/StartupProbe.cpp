// One start-up for the start-up benchmark. "pelorin" runs the program's own start-up;
// "bare" opens a plain QDialog with as many child widgets of the same kinds, built beside it.
// Either way the probe writes one line to stdout once the window's first paint has been
// delivered, then closes the window and exits.
#include "app/PelorinApp.h"
#include "app/PlatformServices.h"
#include "ui/MainWindowLayout.h"
#include "ui/PelorinDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Reports the first paint of a window of type T once that paint has been handled.
template <typename T> class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_done || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<T*>(window))
            return false;
        m_done = true;
        QTimer::singleShot(0, window, [window] {
            const char line[] = "painted\n";
            if (write(STDOUT_FILENO, line, sizeof line - 1) < 0)
                std::perror("write");
            window->close();
        });
        return false;
    }

private:
    bool m_done = false;
};

int RunPelorin() {
    FirstPaint<CPelorinDlg> probe;
    qApp->installEventFilter(&probe);
    SystemServices services;
    CPelorinApp app(services);
    app.InitInstance();
    return 0;
}

int RunBare() {
    FirstPaint<QDialog> probe;
    qApp->installEventFilter(&probe);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* bar = new QMenuBar(&dialog);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("&Save"));
    bar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("&About Pelorin..."));
    layout->setMenuBar(bar);
    auto* client = new QWidget(&dialog);
    client->setFixedSize(kMainWindowWidth * 2, kMainWindowHeight * 2);
    layout->addWidget(client);
    for (const LayoutItem& item : kMainWindowLayout) {
        QWidget* widget = nullptr;
        switch (item.kind) {
        case DialogItemKind::GroupBox:
            widget = new QGroupBox(QStringLiteral("Group"), client);
            break;
        case DialogItemKind::Label:
        case DialogItemKind::StatusLine:
            widget = new QLabel(QStringLiteral("Label"), client);
            break;
        case DialogItemKind::Edit:
            widget = new QLineEdit(QStringLiteral("0"), client);
            break;
        case DialogItemKind::CheckBox:
            widget = new QCheckBox(QStringLiteral("Check"), client);
            break;
        case DialogItemKind::PushButton:
            widget = new QPushButton(QStringLiteral("Button"), client);
            break;
        case DialogItemKind::Icon:
        case DialogItemKind::ComboBox:
        case DialogItemKind::ProgressBar:
        case DialogItemKind::Custom:
            continue; // the main window has none
        }
        widget->setGeometry(item.x * 2, item.y * 2, item.width * 2, item.height * 2);
    }
    dialog.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "pelorin") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: startup_probe pelorin|bare\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return std::strcmp(argv[1], "pelorin") == 0 ? RunPelorin() : RunBare();
}
