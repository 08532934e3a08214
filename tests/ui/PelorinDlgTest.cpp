// The main window as a window: frame, menus, keys, tab order and the About command.
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

#include "format/FieldTable.h"
#include "ui/mainwindow/AboutCommand.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <vector>

namespace {

TEST_F(MainWindowTest, IsAFixedSizeWindowWithMinimiseButNoMaximise) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MV481 Smart Configuration"));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window); // its own taskbar entry
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_FALSE(window->isSizeGripEnabled());
}

TEST_F(MainWindowTest, IsCentredOnTheScreenWithIcon128) {
    const QPoint offset =
        window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(MainWindowTest, MenuBarHoldsFileToolsAndHelp) {
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Tools"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Help"));
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text(), QStringLiteral("&New"));
    EXPECT_EQ(file[1]->text(), QStringLiteral("&Open"));
    EXPECT_EQ(file[2]->text(), QStringLiteral("&Save"));
    EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(file[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    const QList<QAction*> tools = menus[1]->menu()->actions();
    ASSERT_EQ(tools.size(), 2);
    EXPECT_EQ(tools[0]->text(), QStringLiteral("&Frame Check..."));
    EXPECT_TRUE(tools[0]->shortcut().isEmpty());
    EXPECT_EQ(tools[1]->text(), QStringLiteral("&Upload Record..."));
    const QList<QAction*> help = menus[2]->menu()->actions();
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help[0]->text(), QStringLiteral("&About Pelorin..."));
    EXPECT_TRUE(help[0]->shortcut().isEmpty());
}

TEST_F(MainWindowTest, OpensWithFocusInMotionIndex) {
    EXPECT_EQ(QApplication::focusWidget(), Box(&FormatFields::motionIndex));
}

TEST_F(MainWindowTest, EachControlStandsWhereTheLayoutPutsIt) {
    auto* quit = qobject_cast<QPushButton*>(window->Control(kQuitButton));
    ASSERT_NE(quit, nullptr);
    const QFontMetrics metrics(quit->font());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
#ifdef Q_OS_WIN
    const int baseX = (letters / 26 + 1) / 2; // the average letter, rounded
#else
    const int baseX = (letters + 51) / 52; // rounded up
#endif
    const int baseY = metrics.height();
    auto px = [](int units, int base, int div) { return (units * base + div / 2) / div; };
    for (const LayoutItem& item : kMainWindowLayout) {
        if (item.Control() == kNoControl || item.kind == DialogItemKind::Label)
            continue;
        SCOPED_TRACE(item.Control());
        // Each edge mapped: the right and bottom edges from the far corner in units.
        const QPoint topLeft(px(item.x, baseX, 4), px(item.y, baseY, 8));
        const QRect expected(topLeft, QPoint(px(item.x + item.width, baseX, 4) - 1,
                                             px(item.y + item.height, baseY, 8) - 1));
        EXPECT_EQ(window->Control(item.Control())->geometry(), expected);
    }
    EXPECT_TRUE(quit->isDefault());
    EXPECT_EQ(quit->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(qobject_cast<QPushButton*>(window->Control(kSendButton))->text(),
              QStringLiteral("&Send"));
}

TEST_F(MainWindowTest, EveryLabelShowsItsWholeText) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    EXPECT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
}

TEST_F(MainWindowTest, SuppressLeadingZerosShowsOnTwoLines) {
    QCheckBox* suppress = Check(&FormatFields::suppressLeadingZeros);
    EXPECT_EQ(suppress->text(), QStringLiteral("Suppress\nLeading Zeros"));
    const QCheckBox oneLine(QStringLiteral("Suppress"), window.get());
    EXPECT_GE(suppress->sizeHint().height(),
              oneLine.sizeHint().height() + suppress->fontMetrics().height() / 2);
}

TEST_F(MainWindowTest, TabOrderFollowsTheFieldTableThenSuppressQuitNoCaseSend) {
    std::vector<int> expected;
    for (const FieldRow& row : kFieldTable) {
        if (!row.IsFlag())
            expected.push_back(row.control);
    }
    const int first = FieldControl(&FormatFields::motionIndex);
    expected.insert(expected.end(), {FieldControl(&FormatFields::suppressLeadingZeros), kQuitButton,
                                     FieldControl(&FormatFields::noCase), kSendButton, first});

    std::vector<int> visited{first};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        int id = -1;
        for (const LayoutItem& item : kMainWindowLayout) {
            if (item.Control() != kNoControl &&
                window->Control(item.Control()) == QApplication::focusWidget())
                id = item.Control();
        }
        visited.push_back(id);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowTest, EscapeClosesWithoutReadingBack) {
    TypeOver(Box(&FormatFields::motionFlagOn), QStringLiteral("5"));
    ChangesAnswer discard(QStringLiteral("&Discard"));
    QTest::keyClick(Box(&FormatFields::motionFlagOn), Qt::Key_Escape);
    EXPECT_EQ(discard.asked, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(window->Fields().motionFlagOn, "77");
}

TEST_F(MainWindowTest, CloseBoxClosesWithoutReadingBack) {
    TypeOver(Box(&FormatFields::unitsLb), QStringLiteral("abcdefghi"));
    window->Fields().unitsLb = "0123456789AB"; // would fail a read-back if one happened
    ChangesAnswer discard(QStringLiteral("&Discard"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(discard.asked, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(window->Fields().unitsLb, "0123456789AB");
}

TEST_F(MainWindowTest, AltQQuitsAfterReadingBack) {
    TypeOver(Box(&FormatFields::modeGross), QStringLiteral("65"));
    ChangesAnswer discard(QStringLiteral("&Discard"));
    QSignalSpy finished(window.get(), &QDialog::finished);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::AltModifier);
    ASSERT_TRUE(finished.wait(5000) || finished.size() == 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_EQ(window->Fields().modeGross, "65");
}

TEST_F(MainWindowTest, AltSPressesSend) {
    auto* send = qobject_cast<QPushButton*>(window->Control(kSendButton));
    QSignalSpy clicked(send, &QPushButton::clicked);
    // Send opens the Send Format dialog; close it again.
    WhenModal<QDialog>([](QDialog* dialog) { dialog->reject(); }, window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(clicked.wait(5000) || clicked.size() == 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, EnterInAModalRunEndsItWithOk) {
    window.reset();
    CPelorinDlg modal;
    RescueTimer rescue;
    QTimer::singleShot(0, &modal, [&modal] {
        QTest::keyClick(modal.Control(FieldControl(&FormatFields::unitsNone)), Qt::Key_Return);
    });
    EXPECT_EQ(modal.exec(), QDialog::Accepted);
    EXPECT_EQ(modal.Fields().unitsNone, "   ");
}

TEST_F(MainWindowTest, AboutCommandOpensAboutOwnedByTheWindow) {
    EXPECT_TRUE(window->OnSysCommand(kAboutCommand));
    EXPECT_EQ(aboutRuns, 1);
    EXPECT_EQ(aboutOwner, window.get());
    EXPECT_TRUE(window->OnSysCommand(0x1001F));
    EXPECT_EQ(aboutRuns, 2);
    // The platform's own commands are left to its default processing.
    for (std::uint32_t command : {32u, 0xF010u, 0xF020u, 0xF060u}) {
        EXPECT_FALSE(window->OnSysCommand(command)) << command;
    }
    EXPECT_EQ(aboutRuns, 2);
}

TEST_F(MainWindowTest, HelpMenuEntryRunsTheAboutCommand) {
    auto* bar = window->findChild<QMenuBar*>();
    bar->actions().constLast()->menu()->actions().at(0)->trigger(); // Help comes last
    EXPECT_EQ(aboutRuns, 1);
}

} // namespace
