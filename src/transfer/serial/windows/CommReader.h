#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Reads an open communications handle on a thread of its own, one blocking read after another
// (each waits for the first character and ends when the line falls quiet), and hands each chunk
// to the context object's thread through its event loop. This is the one way of waiting for
// input that works both on Windows and under Wine on a pseudo-terminal, where the tests run:
// there WaitCommEvent never reports anything (Wine's wait asks for the modem lines, which a pty
// refuses, and the wait is cancelled), and a read with a total timeout never completes.
// Stopped and joined with the object; nothing it read is delivered after that.
class CommReader {
public:
    using Received = std::function<void(std::string bytes)>;
    // The read failed (the device hung up or went away): the system's error code. The reader
    // has ended then.
    using Failed = std::function<void(unsigned long error)>;

    // handle is the HANDLE of a CommHandle, open for overlapped reads.
    CommReader(void* handle, QObject* context, Received received, Failed failed);
    ~CommReader();
    CommReader(const CommReader&) = delete;
    CommReader& operator=(const CommReader&) = delete;

private:
    void Run();
    void Post(std::function<void()> task);

    void* m_handle;
    QObject* m_context;
    Received m_received;
    Failed m_failed;
    void* m_stop; // an event, set to stop the reader
    // Cleared on the context's thread when the reader stops, so that chunks already posted
    // and not yet delivered are dropped.
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
    std::thread m_thread;
};
