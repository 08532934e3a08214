#pragma once

#include "DisplayListener.h"
#include "DisplayScript.h"
#include "PtyMaster.h"
#include "VirtualDisplay.h"
#include "support/UniquePortPath.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Everything the display reported, safe to read from the test's thread.
class RecordingListener : public DisplayListener {
public:
    void PortClosed() override;
    void WakeCodeAnswered(const std::string& answer) override;
    void FormatReceived(const std::string& message) override;

    int closes() const;
    std::vector<std::string> answers() const;
    std::vector<std::string> formats() const;
    // False when the condition did not come true within the time.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int closes_ = 0;
    std::vector<std::string> answers_;
    std::vector<std::string> formats_;
};

// A virtual display running on its own thread for the lifetime of the object, reached through a
// name of its own (see UniquePortPath).
class DisplayRun {
public:
    explicit DisplayRun(const DisplayOptions& options = {});
    ~DisplayRun();

    const std::string& path() const { return portPath_.Path(); }
    RecordingListener& listener() { return listener_; }
    std::thread& thread() { return thread_; }

private:
    PtyMaster pty_;
    UniquePortPath portPath_;
    RecordingListener listener_;
    VirtualDisplay display_;
    std::thread thread_;
};
