#pragma once

// Drives modal runs (exec(), message boxes) from inside their own event loops.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Closes every dialog still open, innermost first, so that the modal runs return.
inline void RejectOpenDialogs() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto* dialog = qobject_cast<QDialog*>(*it); dialog && dialog->isVisible())
            dialog->QDialog::reject();
    }
}

// Calls act once a modal widget of type T other than `except` is active. If none comes up
// within the time limit, the test fails and every open dialog is rejected so the run ends.
template <typename T>
void WhenModal(std::function<void(T*)> act, QWidget* except = nullptr, int limitMs = 20000) {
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

// Rejects every dialog still open when it fires, so that a fault fails the test instead of
// hanging it. Stopped when it goes out of scope.
class RescueTimer {
public:
    explicit RescueTimer(int limitMs = 30000) {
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
