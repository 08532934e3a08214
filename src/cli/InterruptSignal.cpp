#include "InterruptSignal.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::atomic<int> writeEnd{-1};

extern "C" void OnInterrupt(int) {
    const int saved = errno;
    const char byte = 1;
    if (const int fd = writeEnd.load(); fd >= 0) [[maybe_unused]]
        const ssize_t written = ::write(fd, &byte, 1);
    errno = saved;
}

} // namespace

struct InterruptSignal::Watch {
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

InterruptSignal::InterruptSignal(std::function<void()> interrupted)
    : m_watch(std::make_unique<Watch>()), m_interrupted(std::move(interrupted)) {
    int* pipe = m_watch->pipe;
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot watch for Ctrl+C: ") + std::strerror(errno));
    writeEnd = pipe[1];
    m_watch->notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    QObject::connect(m_watch->notifier.get(), &QSocketNotifier::activated, [this, pipe] {
        char bytes[16];
        while (::read(pipe[0], bytes, sizeof bytes) > 0) {
        }
        m_interrupted();
    });
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
}

InterruptSignal::~InterruptSignal() {
    std::signal(SIGINT, SIG_DFL);
    writeEnd = -1;
    m_watch->notifier.reset();
    ::close(m_watch->pipe[0]);
    ::close(m_watch->pipe[1]);
}
