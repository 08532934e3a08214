#pragma once

// Drives modal runs (exec(), message boxes) from inside their own event loops.

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Calls act once a modal widget of type T other than `except` is active. If none comes up
// within the time limit, the test fails and every open dialog is rejected so the run ends.
template <typename T>
void WhenModal(std::function<void(T*)> act, QWidget* except = nullptr, int limitMs = 20000) {
    auto* poll = new QTimer(qApp);
    QPointer<QWidget> skip(except);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, skip, started, limitMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wanted = qobject_cast<T*>(modal); wanted && modal != skip.data()) {
            poll->deleteLater();
            poll->stop();
            act(wanted);
            return;
        }
        if (QDateTime::currentMSecsSinceEpoch() - started > limitMs) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "the expected modal window never came up";
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->reject();
            }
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
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->reject();
            }
        });
        m_timer.start(limitMs);
    }

private:
    QTimer m_timer;
};
