#include "transfer/serial/posix/EpollEventDispatcher.h"
#include "transfer/serial/posix/DrainingNotifier.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A thread whose event loop runs on the dispatcher; Run() does a piece of work there, in a loop
// of its own that the work ends with quit(), or a guard long after anything expected.
class EpollThread {
public:
    EpollThread() {
        m_thread.setEventDispatcher(new EpollEventDispatcher);
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~EpollThread() {
        m_thread.quit();
        m_thread.wait();
    }

    void Run(const std::function<void(QEventLoop&)>& work) {
        QMetaObject::invokeMethod(
            &m_context,
            [&work] {
                QEventLoop loop;
                QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
                work(loop);
                loop.exec();
            },
            Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        for (const int end : ends)
            if (end >= 0)
                ::close(end);
    }
    int Reader() const { return ends[0]; }
    void Put(const char* text) const { EXPECT_GT(::write(ends[1], text, std::strlen(text)), 0); }
    std::string Take() const {
        char buffer[64];
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }
};

// Input wakes its notifier, as often as it stays unread; a disabled notifier is not woken, and
// one enabled again is woken by what waited meanwhile.
TEST(EpollEventDispatcher, NotifiersAreWokenByInputWhileEnabled) {
    EpollThread thread;
    Pipe pipe;
    std::vector<std::string> heard;
    thread.Run([&](QEventLoop& loop) {
        auto* notifier = new QSocketNotifier(pipe.Reader(), QSocketNotifier::Read, &loop);
        QObject::connect(notifier, &QSocketNotifier::activated, &loop, [&, notifier] {
            heard.push_back(pipe.Take());
            if (heard.size() == 1) {
                notifier->setEnabled(false);
                pipe.Put("second");
                // Its turn comes after the loop has had a chance to wake the disabled notifier.
                QTimer::singleShot(20, &loop, [&, notifier] {
                    heard.push_back("timer");
                    notifier->setEnabled(true);
                });
            } else {
                loop.quit();
            }
        });
        pipe.Put("first");
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "timer", "second"}));
}

// Timers fire in the order they are due, repeating ones again; a timer stopped by another's event
// does not fire, and each knows its remaining time.
TEST(EpollEventDispatcher, TimersFireInOrderAndStopWhenStopped) {
    EpollThread thread;
    std::vector<std::string> fired;
    thread.Run([&](QEventLoop& loop) {
        auto* repeating = new QTimer(&loop);
        auto* late = new QTimer(&loop);
        late->setSingleShot(true);
        QObject::connect(late, &QTimer::timeout, &loop, [&] { fired.push_back("late"); });
        QObject::connect(repeating, &QTimer::timeout, &loop, [&, repeating, late] {
            fired.push_back("repeating");
            if (std::count(fired.begin(), fired.end(), "repeating") == 3) {
                repeating->stop();
                late->stop();
                QTimer::singleShot(50, &loop, &QEventLoop::quit);
            }
        });
        QTimer::singleShot(5, &loop, [&] { fired.push_back("first"); });
        repeating->start(15);
        late->start(60'000);
        EXPECT_GT(late->remainingTime(), 50'000);
        EXPECT_LE(late->remainingTime(), 60'000);
    });
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "repeating", "repeating", "repeating"}));
}

// Two descriptors ready at once: the first one's handler deletes the other's notifier, which must
// then not be woken (its object is gone). A notifier on a new descriptor that took the number of
// one closed while watched is woken too.
TEST(EpollEventDispatcher, NotifiersGoneOrReplacedInAPassAreHandledSafely) {
    EpollThread thread;
    Pipe a;
    Pipe b;
    int woken = 0;
    thread.Run([&](QEventLoop& loop) {
        auto* first = new QSocketNotifier(a.Reader(), QSocketNotifier::Read, &loop);
        auto* second = new QSocketNotifier(b.Reader(), QSocketNotifier::Read, &loop);
        const auto deleteOther = [&](QSocketNotifier* self, QSocketNotifier* other) {
            ++woken;
            delete other;
            self->setEnabled(false);
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
        };
        QObject::connect(first, &QSocketNotifier::activated, &loop,
                         [=] { deleteOther(first, second); });
        QObject::connect(second, &QSocketNotifier::activated, &loop,
                         [=] { deleteOther(second, first); });
        a.Put("x");
        b.Put("y");
    });
    EXPECT_EQ(woken, 1);

    Pipe c;
    const int reused = c.Reader();
    bool numberTaken = false;
    thread.Run([&](QEventLoop& loop) {
        auto* watching = new QSocketNotifier(reused, QSocketNotifier::Read, &loop);
        ::close(c.ends[0]);
        ::close(c.ends[1]);
        Pipe d; // the lowest numbers free: the ones just closed
        c.ends[0] = std::exchange(d.ends[0], -1);
        c.ends[1] = std::exchange(d.ends[1], -1);
        numberTaken = c.Reader() == reused;
        // Watched before the old notifier is gone, as a port reopened at once would be.
        auto* fresh = new QSocketNotifier(c.Reader(), QSocketNotifier::Read, &loop);
        delete watching;
        QObject::connect(fresh, &QSocketNotifier::activated, &loop, [&] {
            ++woken;
            loop.quit();
        });
        c.Put("z");
    });
    EXPECT_TRUE(numberTaken) << "the new pipe did not take the closed one's number";
    EXPECT_EQ(woken, 2);
}

// One descriptor readable and writable at once, as a port with input and room for output is:
// the reader's handler deletes the writer's notifier (a port closing), which must then not be
// woken, though the descriptor's wake-up named it.
TEST(EpollEventDispatcher, ANotifierDeletedByItsDescriptorsOtherHandlerIsNotWoken) {
    EpollThread thread;
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    std::vector<std::string> woken;
    ASSERT_EQ(::write(ends[1], "x", 1), 1); // both ready at the first wait
    thread.Run([&](QEventLoop& loop) {
        auto* reader = new QSocketNotifier(ends[0], QSocketNotifier::Read, &loop);
        auto* writer = new QSocketNotifier(ends[0], QSocketNotifier::Write, &loop);
        QObject::connect(reader, &QSocketNotifier::activated, &loop, [&, reader, writer] {
            woken.push_back("reader");
            delete writer;
            reader->setEnabled(false);
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
        });
        QObject::connect(writer, &QSocketNotifier::activated, &loop, [&] {
            woken.push_back("writer");
            loop.quit();
        });
    });
    EXPECT_EQ(woken, std::vector<std::string>{"reader"});
    ::close(ends[0]);
    ::close(ends[1]);
}

// A notifier that takes all there is is woken by each arrival; input that came with the hang-up
// is taken at one wake-up, and the hang-up wakes it again until it is closed.
TEST(EpollEventDispatcher, ADrainingNotifierIsWokenByEachArrivalAndAgainByAHangUp) {
    EpollThread thread;
    Pipe pipe;
    std::vector<std::string> heard;
    QSocketNotifier* notifier = nullptr;
    thread.Run([&](QEventLoop& loop) {
        notifier = MakeDrainingNotifier(pipe.Reader(), QSocketNotifier::Read, &loop, [&] {
                       heard.push_back(pipe.Take());
                       if (heard.size() == 1) {
                           pipe.Put("second");
                       } else if (heard.size() == 2) {
                           pipe.Put("last");
                           ::close(pipe.ends[1]);
                           pipe.ends[1] = -1;
                       } else if (heard.back().empty()) {
                           notifier->setEnabled(false);
                           loop.quit();
                       }
                   }).release();
        pipe.Put("first");
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "last", ""}));
}

} // namespace
