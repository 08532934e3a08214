// The start-up benchmark's yardstick: a plain QDialog with as many child widgets of the same kinds
// as the main window, in a program that loads Qt Widgets alone. Writes one line to stdout once the
// dialog's first paint has been delivered, then closes it and exits.
#include "FirstPaint.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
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
