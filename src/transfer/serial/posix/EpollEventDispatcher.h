#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <chrono>
#include <unordered_map>
#include <vector>

// The event dispatcher of an upload lane's thread, on Linux's epoll. Qt's own dispatchers poll
// every port of the thread at each wake-up, and polling a tty costs the kernel a flush of its
// input work; with a dozen ports a lane, answered a character at a time, that came to more CPU
// time than the uploads themselves. epoll hands over only the ports that are ready.
// Timers of every type are kept to the millisecond.
class DrainingNotifier;

class EpollEventDispatcher final : public QAbstractEventDispatcher {
public:
    EpollEventDispatcher();
    ~EpollEventDispatcher() override;
    EpollEventDispatcher(const EpollEventDispatcher&) = delete;
    EpollEventDispatcher& operator=(const EpollEventDispatcher&) = delete;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                       QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    // The notifiers of one descriptor, by QSocketNotifier::Type (Read, Write, Exception).
    struct Watched {
        QSocketNotifier* notifiers[3] = {};
        const DrainingNotifier* draining[3] = {}; // the same, where it is one
    };
    struct Timer {
        int id;
        qint64 interval;
        Qt::TimerType type;
        QObject* object;
        Clock::time_point due;
        bool firing = false; // its event is being delivered: a nested loop must not repeat it
    };

    void Watch(int descriptor, const Watched& watched, bool known);
    int WaitMilliseconds(Clock::time_point now) const;
    void Activate(int descriptor, unsigned events);
    bool FireDueTimers();
    std::vector<Timer>::iterator FindTimer(int timerId);

    int m_epoll = -1;
    int m_wake = -1; // an eventfd: written by wakeUp() from any thread
    std::atomic<bool> m_interrupted{false};
    std::unordered_map<int, Watched> m_watched;
    std::vector<Timer> m_timers;
};
