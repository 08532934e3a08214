#include "cli/terminal/InterruptSignal.h"

#include "cli/terminal/CliTexts.h"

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

struct Watched {
    int signal;
    const char* cause;
};

// Ctrl+C is what a user does on purpose; the others come from the system or a closed terminal.
constexpr Watched kWatched[] = {
    {SIGINT, QT_TRANSLATE_NOOP("CliTexts", "interrupted")},
    {SIGTERM, QT_TRANSLATE_NOOP("CliTexts", "terminated (SIGTERM)")},
    {SIGHUP, QT_TRANSLATE_NOOP("CliTexts", "hung up (SIGHUP)")},
};

std::atomic<int> writeEnd{-1};

extern "C" void OnInterrupt(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    if (const int fd = writeEnd.load(); fd >= 0) [[maybe_unused]]
        const ssize_t written = ::write(fd, &byte, 1);
    errno = saved;
}

} // namespace

struct InterruptSignal::Watch {
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

InterruptSignal::InterruptSignal(std::function<void(int)> interrupted)
    : m_watch(std::make_unique<Watch>()), m_interrupted(std::move(interrupted)) {
    int* pipe = m_watch->pipe;
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot watch for Ctrl+C: ") + std::strerror(errno));
    writeEnd = pipe[1];
    m_watch->notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    QObject::connect(m_watch->notifier.get(), &QSocketNotifier::activated, [this, pipe] {
        unsigned char caught[16];
        int first = 0;
        for (ssize_t got; (got = ::read(pipe[0], caught, sizeof caught)) > 0;) {
            if (first == 0)
                first = caught[0];
        }
        if (first != 0)
            m_interrupted(first);
    });
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const Watched& watched : kWatched)
        ::sigaction(watched.signal, &action, nullptr);
}

InterruptSignal::~InterruptSignal() {
    for (const Watched& watched : kWatched)
        std::signal(watched.signal, SIG_DFL);
    writeEnd = -1;
    m_watch->notifier.reset();
    ::close(m_watch->pipe[0]);
    ::close(m_watch->pipe[1]);
}

std::string InterruptSignal::Cause(int signal) {
    for (const Watched& watched : kWatched) {
        if (watched.signal == signal)
            return Utf8(CliTexts::tr(watched.cause));
    }
    return Utf8(CliTexts::tr("ended by signal %1").arg(signal));
}
