#pragma once

// Reports the first paint of a window of type T on stdout once that paint has been handled, then
// closes the window: the start-up benchmark's probes wait for nothing else.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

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
