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

    int Closes() const;
    std::vector<std::string> Answers() const;
    std::vector<std::string> Formats() const;
    // False when the condition did not come true within the time.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    int m_closes = 0;
    std::vector<std::string> m_answers;
    std::vector<std::string> m_formats;
};

// A virtual display running on its own thread for the lifetime of the object, reached through a
// name of its own (see UniquePortPath).
class DisplayRun {
public:
    explicit DisplayRun(const DisplayOptions& options = {});
    ~DisplayRun();

    const std::string& Path() const { return m_portPath.Path(); }
    RecordingListener& Listener() { return m_listener; }

private:
    PtyMaster m_pty;
    UniquePortPath m_portPath;
    RecordingListener m_listener;
    VirtualDisplay m_display;
    std::thread m_thread;
};
