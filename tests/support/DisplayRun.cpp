#include "support/DisplayRun.h"

void RecordingListener::PortClosed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_closes;
    m_changed.notify_all();
}

void RecordingListener::WakeCodeAnswered(const std::string& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(answer);
    m_changed.notify_all();
}

void RecordingListener::FormatReceived(const std::string& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_formats.push_back(message);
    m_changed.notify_all();
}

int RecordingListener::Closes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closes;
}

std::vector<std::string> RecordingListener::Answers() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answers;
}

std::vector<std::string> RecordingListener::Formats() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_formats;
}

bool RecordingListener::WaitUntil(const std::function<bool()>& condition,
                                  std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The condition reads under the same lock, so wait in short slices instead of holding it.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(20));
    }
    return true;
}

DisplayRun::DisplayRun(const DisplayOptions& options)
    : m_portPath(m_pty.SlavePath()), m_display(m_pty.Fd(), options, m_listener),
      m_thread([this] { m_display.Run(); }) {}

DisplayRun::~DisplayRun() {
    m_display.Stop();
    m_thread.join();
}
