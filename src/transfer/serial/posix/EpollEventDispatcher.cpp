#include "transfer/serial/posix/EpollEventDispatcher.h"

#include "transfer/serial/posix/DrainingNotifier.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr int kTypes = 3; // QSocketNotifier::Read, Write, Exception
constexpr unsigned kEventsOfType[kTypes] = {EPOLLIN, EPOLLOUT, EPOLLPRI};

// What wakes each type, as Qt's own dispatchers have it: a hang-up or an error wakes the reader
// (its read then tells what happened) and the writer.
constexpr unsigned kWakesType[kTypes] = {EPOLLIN | EPOLLHUP | EPOLLERR, EPOLLOUT | EPOLLERR,
                                         EPOLLPRI};

int Index(QSocketNotifier::Type type) {
    return static_cast<int>(type);
}

} // namespace

EpollEventDispatcher::EpollEventDispatcher()
    : m_epoll(::epoll_create1(EPOLL_CLOEXEC)), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_epoll < 0 || m_wake < 0)
        throw std::runtime_error(std::string("Cannot make an event loop: ") + std::strerror(errno));
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = m_wake;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event);
}

EpollEventDispatcher::~EpollEventDispatcher() {
    ::close(m_wake);
    ::close(m_epoll);
}

void EpollEventDispatcher::Watch(int descriptor, const Watched& watched, bool known) {
    epoll_event event{};
    event.data.fd = descriptor;
    bool drained = true;
    for (int type = 0; type < kTypes; ++type)
        if (watched.notifiers[type]) {
            event.events |= kEventsOfType[type];
            drained = drained && watched.draining[type];
        }
    // Handlers that take all there is need no second look at the descriptor after each wake-up,
    // which costs a tty the kernel's poll of its input: woken only by what comes next.
    if (event.events != 0 && drained)
        event.events |= EPOLLET;
    if (event.events == 0) {
        // A descriptor already closed has left the set by itself.
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, descriptor, &event);
        m_watched.erase(descriptor);
        return;
    }
    // A descriptor closed while watched left the set; one opened since may have its number.
    if (!known || ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, descriptor, &event) != 0) {
        if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, descriptor, &event) != 0 && errno == EEXIST)
            ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, descriptor, &event);
    }
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(notifier->socket());
    const auto found = m_watched.find(descriptor);
    const bool known = found != m_watched.end();
    Watched& watched = m_watched[descriptor];
    watched.notifiers[Index(notifier->type())] = notifier;
    watched.draining[Index(notifier->type())] = AsDraining(notifier);
    Watch(descriptor, watched, known);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(notifier->socket());
    const auto found = m_watched.find(descriptor);
    if (found == m_watched.end() || found->second.notifiers[Index(notifier->type())] != notifier)
        return;
    found->second.notifiers[Index(notifier->type())] = nullptr;
    found->second.draining[Index(notifier->type())] = nullptr;
    Watch(descriptor, found->second, true);
}

void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                         QObject* object) {
    m_timers.push_back(
        {timerId, interval, timerType, object, Clock::now() + std::chrono::milliseconds(interval)});
}

std::vector<EpollEventDispatcher::Timer>::iterator EpollEventDispatcher::FindTimer(int timerId) {
    return std::find_if(m_timers.begin(), m_timers.end(),
                        [timerId](const Timer& timer) { return timer.id == timerId; });
}

bool EpollEventDispatcher::unregisterTimer(int timerId) {
    const auto found = FindTimer(timerId);
    if (found == m_timers.end())
        return false;
    m_timers.erase(found);
    return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object) {
    const auto kept =
        std::remove_if(m_timers.begin(), m_timers.end(),
                       [object](const Timer& timer) { return timer.object == object; });
    const bool any = kept != m_timers.end();
    m_timers.erase(kept, m_timers.end());
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo>
EpollEventDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> timers;
    for (const Timer& timer : m_timers)
        if (timer.object == object)
            timers.append(TimerInfo(timer.id, static_cast<int>(timer.interval), timer.type));
    return timers;
}

int EpollEventDispatcher::remainingTime(int timerId) {
    const auto found = FindTimer(timerId);
    if (found == m_timers.end())
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(found->due - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

void EpollEventDispatcher::wakeUp() {
    const std::uint64_t one = 1;
    // A full counter already wakes the loop.
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

void EpollEventDispatcher::interrupt() {
    m_interrupted = true;
    wakeUp();
}

// Until the next timer is due, rounded up so that the wait never ends just before it.
int EpollEventDispatcher::WaitMilliseconds(Clock::time_point now) const {
    bool any = false;
    Clock::time_point next = Clock::time_point::max();
    for (const Timer& timer : m_timers) {
        if (timer.firing)
            continue;
        any = true;
        next = std::min(next, timer.due);
    }
    if (!any)
        return -1;
    if (next <= now)
        return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::min<long long>(wait, INT_MAX));
}

// A notifier may delete or disable others (a port closing), so each is looked up when its turn
// comes.
void EpollEventDispatcher::Activate(int descriptor, unsigned events) {
    for (int type = 0; type < kTypes; ++type) {
        if ((events & kWakesType[type]) == 0)
            continue;
        const auto found = m_watched.find(descriptor);
        if (found == m_watched.end())
            return;
        QSocketNotifier* notifier = found->second.notifiers[type];
        if (!notifier)
            continue;
        if (const DrainingNotifier* draining = found->second.draining[type]) {
            draining->Wake();
            continue;
        }
        QEvent activated(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &activated);
    }
}

// Each timer due fires once a pass; one started or restarted by another's event waits for the
// next pass.
bool EpollEventDispatcher::FireDueTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<int> due;
    for (const Timer& timer : m_timers)
        if (!timer.firing && timer.due <= now)
            due.push_back(timer.id);
    for (const int id : due) {
        auto timer = FindTimer(id);
        if (timer == m_timers.end() || timer->due > now)
            continue;
        const std::chrono::milliseconds interval(timer->interval);
        timer->due += interval;
        if (timer->due <= now)
            timer->due = now + interval;
        timer->firing = true;
        QObject* object = timer->object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        timer = FindTimer(id);
        if (timer != m_timers.end())
            timer->firing = false;
    }
    return !due.empty();
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    m_interrupted = false;
    emit awake();
    QCoreApplication::sendPostedEvents();

    const bool mayWait = (flags & QEventLoop::WaitForMoreEvents) && !m_interrupted;
    int timeout = 0;
    if (mayWait) {
        emit aboutToBlock();
        timeout = WaitMilliseconds(Clock::now());
    }
    // A lane of hundreds of ports has that many ready at one wake-up.
    epoll_event events[512];
    int ready = ::epoll_wait(m_epoll, events, 512, timeout);
    if (ready < 0)
        ready = 0; // a signal: the loop comes round again
    if (mayWait)
        emit awake();

    bool handled = false;
    for (int k = 0; k < ready; ++k) {
        const int descriptor = events[k].data.fd;
        if (descriptor == m_wake) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
            continue;
        }
        if (flags & QEventLoop::ExcludeSocketNotifiers)
            continue;
        Activate(descriptor, events[k].events);
        // A hang-up or an error is no news that comes once: a drained descriptor is woken for it
        // again until its handler has closed it, as any other is.
        if (events[k].events & (EPOLLHUP | EPOLLERR))
            if (const auto found = m_watched.find(descriptor); found != m_watched.end())
                Watch(descriptor, found->second, true);
        handled = true;
    }
    if (!(flags & QEventLoop::X11ExcludeTimers))
        handled = FireDueTimers() || handled;
    return handled;
}
