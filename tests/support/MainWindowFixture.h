#pragma once

#include "support/FieldControl.h"
#include "support/TypeOver.h"
#include "ui/mainwindow/PelorinDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

inline const QString kChangesQuestion =
    QStringLiteral("Save the changes to the format before closing?");

// Clicks the box's button that has this text; fails the test when it has none.
inline void Press(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << box->text().toStdString();
    box->reject();
}

// While it lives, answers every question about changed values with the button of this text and
// counts the questions; other boxes are left alone.
class ChangesAnswer {
public:
    explicit ChangesAnswer(QString button) : m_button(std::move(button)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->text() != kChangesQuestion)
                return;
            ++asked;
            Press(box, m_button);
        });
        m_poll.start(5);
    }

    int asked = 0;

private:
    QString m_button;
    QTimer m_poll;
};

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

    // A value's box or check box, named by its member: Box(&FormatFields::motionIndex).
    QLineEdit* Box(int control) const { return qobject_cast<QLineEdit*>(window->Control(control)); }
    QLineEdit* Box(std::string FormatFields::*member) const { return Box(FieldControl(member)); }
    QCheckBox* Check(std::int32_t FormatFields::*member) const {
        return qobject_cast<QCheckBox*>(window->Control(FieldControl(member)));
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
