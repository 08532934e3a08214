#pragma once

// Drives the Send Format dialog and its message boxes from inside their modal runs.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Closes every dialog still open, innermost first, so that the modal runs return.
inline void RejectOpenDialogs() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto* dialog = qobject_cast<QDialog*>(*it); dialog && dialog->isVisible())
            dialog->QDialog::reject();
    }
}

// Calls act once a modal window of type T other than `except` is the active modal widget. When
// none comes up within the limit, the test fails and the open dialogs are closed.
template <typename T>
void OnModal(std::function<void(T*)> act, QWidget* except = nullptr, int limitMs = 20000) {
    auto* poll = new QTimer(qApp);
    QPointer<QWidget> skip(except);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, skip, clock, limitMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wanted = qobject_cast<T*>(modal); wanted && modal != skip.data()) {
            poll->stop();
            poll->deleteLater();
            act(wanted);
            return;
        }
        if (clock->elapsed() > limitMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the expected modal window never came up";
            RejectOpenDialogs();
        }
    });
    poll->start(5);
}

// Fails the test and closes the open dialogs when a modal run outlasts the limit, so that a
// fault fails instead of hanging. Stops with its scope.
class DialogRescue {
public:
    explicit DialogRescue(int limitMs = 30000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog was left open";
            RejectOpenDialogs();
        });
        m_timer.start(limitMs);
    }

private:
    QTimer m_timer;
};

// Replaces a line edit's text as the user would: select everything, delete, type.
inline void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The three ways a user cancels a dialog: its Cancel button, Escape, the caption's close button.
enum class CancelWay { Button, Escape, CloseButton };

inline const char* CancelWayName(CancelWay way) {
    switch (way) {
    case CancelWay::Button:
        return "Button";
    case CancelWay::Escape:
        return "Escape";
    case CancelWay::CloseButton:
        return "CloseButton";
    }
    return "";
}

inline void PrintTo(CancelWay way, std::ostream* os) {
    *os << CancelWayName(way);
}

inline void CancelDialogBy(CancelWay way, QDialog* dialog, QWidget* cancelButton) {
    switch (way) {
    case CancelWay::Button:
        QTest::mouseClick(cancelButton, Qt::LeftButton);
        break;
    case CancelWay::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case CancelWay::CloseButton:
        dialog->close();
        break;
    }
}
