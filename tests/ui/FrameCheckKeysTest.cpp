// Frame Check from the keyboard alone: Tab walks every control once and comes back, the group
// table is one stop, and every command of the pointing menus has an access key of its own.
#include "format/DefaultFormat.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FrameCheckKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        FormatFields format;
        format.SetFromRecord(kDefaultFormat);
        dialog = std::make_unique<CFrameCheckDlg>(format, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QApplication::setActiveWindow(dialog.get());
    }

    // The control that holds the focus: the item's own widget, or the one inside it that
    // takes the keys (the port entry's text field).
    int FocusedItem() const {
        QWidget* focus = QApplication::focusWidget();
        for (const DialogItem& item : kFrameCheckLayout) {
            QWidget* control = dialog->Control(item.control);
            if (control && (control == focus || control->isAncestorOf(focus)))
                return item.control;
        }
        return kNoControl;
    }

    // Presses the key until the focus is back on the frame entry (or far too many times).
    std::vector<int> Walk(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        std::vector<int> visited;
        for (int step = 0; step < 100; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited.push_back(FocusedItem());
            if (visited.back() == kFrameEntry)
                break;
        }
        return visited;
    }

    std::unique_ptr<CFrameCheckDlg> dialog;
};

TEST_F(FrameCheckKeysTest, TabVisitsEveryControlOnceAndComesBackBothWays) {
    ASSERT_EQ(FocusedItem(), kFrameEntry);
    // Template order from the entry on, over the controls that take the focus now (Hold waits
    // for listening), round to the entry.
    std::vector<int> expected;
    std::vector<int> before;
    bool afterEntry = false;
    for (const DialogItem& item : kFrameCheckLayout) {
        QWidget* control = dialog->Control(item.control);
        if (item.control == kFrameEntry) {
            afterEntry = true;
            continue;
        }
        if (!control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        (afterEntry ? expected : before).push_back(item.control);
    }
    expected.insert(expected.end(), before.begin(), before.end());
    expected.push_back(kFrameEntry);
    ASSERT_GT(expected.size(), 10U);
    EXPECT_EQ(Walk(Qt::Key_Tab), expected);

    std::vector<int> backwards(expected.rbegin() + 1, expected.rend());
    backwards.push_back(kFrameEntry);
    EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier), backwards);
}

TEST_F(FrameCheckKeysTest, ArrowKeysMoveInsideTheGroupTable) {
    QTableWidget* table = dialog->GroupTable();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), table);
}

TEST_F(FrameCheckKeysTest, EveryPointingCommandHasAnAccessKeyOfItsOwn) {
    for (const int button : {kUseAsButton, kUseCodeButton, kUseTextButton}) {
        QMenu* menu = static_cast<QPushButton*>(dialog->Control(button))->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->actions().isEmpty());
        QSet<QChar> keys;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            const int mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << text.toStdString();
            ASSERT_LT(mark + 1, text.size()) << text.toStdString();
            EXPECT_FALSE(keys.contains(text[mark + 1].toLower())) << text.toStdString();
            keys.insert(text[mark + 1].toLower());
        }
    }
}

} // namespace
