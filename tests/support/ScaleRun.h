#pragma once

#include "PtyMaster.h"
#include "VirtualScale.h"
#include "support/UniquePortPath.h"

#include <atomic>
#include <string>
#include <thread>

// A virtual scale on a pseudo-terminal of its own, sending from its own thread for the lifetime
// of the object, reached through a name of its own (see UniquePortPath). Destroying it ends the
// scale and closes the master: the reader's port hangs up.
class ScaleRun {
public:
    explicit ScaleRun(const ScaleOptions& options);
    ~ScaleRun();
    ScaleRun(const ScaleRun&) = delete;
    ScaleRun& operator=(const ScaleRun&) = delete;

    const std::string& Path() const { return m_portPath.Path(); }
    // Whether the scale found the reader's buffer full.
    bool FoundReaderFull() const { return m_listener.full; }

private:
    class QuietListener : public ScaleListener {
    public:
        void ReaderOpened() override {}
        void ReaderClosed() override {}
        void ReaderBufferFull() override { full = true; }

        std::atomic<bool> full{false};
    };

    PtyMaster m_pty;
    UniquePortPath m_portPath;
    QuietListener m_listener;
    VirtualScale m_scale;
    std::thread m_thread;
};
