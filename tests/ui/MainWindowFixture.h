#pragma once

#include "ui/PelorinDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A main window opened the way start-up opens it (its first show runs OnInitDialog), with an
// About runner that only counts.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open() {
        window = std::make_unique<CPelorinDlg>(nullptr, [this](QWidget* owner) {
            ++aboutRuns;
            aboutOwner = owner;
        });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Box(int control) const { return qobject_cast<QLineEdit*>(window->Control(control)); }
    QCheckBox* Check(int control) const {
        return qobject_cast<QCheckBox*>(window->Control(control));
    }

    // Replaces a box's text as the user would: select everything, then type.
    static void TypeOver(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Types one character, also one that has no key of its own on a keyboard.
    static void TypeChar(QWidget* widget, QChar c) {
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.unicode()), QString(c),
                            Qt::NoModifier);
    }

    std::unique_ptr<CPelorinDlg> window;
    int aboutRuns = 0;
    QWidget* aboutOwner = nullptr;
};
