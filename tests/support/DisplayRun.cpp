#include "support/DisplayRun.h"

void RecordingListener::PortClosed() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++closes_;
    changed_.notify_all();
}

void RecordingListener::WakeCodeAnswered(const std::string& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(answer);
    changed_.notify_all();
}

void RecordingListener::FormatReceived(const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    formats_.push_back(message);
    changed_.notify_all();
}

int RecordingListener::closes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return closes_;
}

std::vector<std::string> RecordingListener::answers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_;
}

std::vector<std::string> RecordingListener::formats() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return formats_;
}

bool RecordingListener::WaitUntil(const std::function<bool()>& condition,
                                  std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The condition reads under the same lock, so wait in short slices instead of holding it.
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(20));
    }
    return true;
}

DisplayRun::DisplayRun(const DisplayOptions& options)
    : portPath_(pty_.slavePath()), display_(pty_.fd(), options, listener_),
      thread_([this] { display_.Run(); }) {}

DisplayRun::~DisplayRun() {
    display_.Stop();
    thread_.join();
}
