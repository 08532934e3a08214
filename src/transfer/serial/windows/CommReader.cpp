#include "transfer/serial/windows/CommReader.h"

#include <QMetaObject>

#include <windows.h>

#include <utility>

namespace {

constexpr DWORD kChunkSize = 4096;
// After a read that ended without a character (a driver may do so), the next one waits this
// long, so that such a driver cannot make the reader spin.
constexpr DWORD kEmptyReadPauseMs = 10;

} // namespace

CommReader::CommReader(void* handle, QObject* context, Received received, Failed failed)
    : m_handle(handle), m_context(context), m_received(std::move(received)),
      m_failed(std::move(failed)), m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    m_thread = std::thread([this] { Run(); });
}

CommReader::~CommReader() {
    *m_live = false;
    SetEvent(m_stop);
    m_thread.join();
    CloseHandle(m_stop);
}

void CommReader::Post(std::function<void()> task) {
    QMetaObject::invokeMethod(
        m_context,
        [live = m_live, task = std::move(task)] {
            if (*live)
                task();
        },
        Qt::QueuedConnection);
}

void CommReader::Run() {
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    char buffer[kChunkSize];
    for (;;) {
        ResetEvent(overlapped.hEvent);
        DWORD count = 0;
        BOOL done = ReadFile(m_handle, buffer, kChunkSize, &count, &overlapped);
        if (!done && GetLastError() == ERROR_IO_PENDING) {
            const HANDLE waits[] = {overlapped.hEvent, m_stop};
            if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
                CancelIoEx(m_handle, &overlapped);
                GetOverlappedResult(m_handle, &overlapped, &count, TRUE);
                break;
            }
            done = GetOverlappedResult(m_handle, &overlapped, &count, FALSE);
        }
        if (WaitForSingleObject(m_stop, 0) == WAIT_OBJECT_0)
            break;
        if (!done) {
            const DWORD error = GetLastError();
            Post([failed = m_failed, error] { failed(error); });
            break;
        }
        if (count > 0)
            Post([received = m_received, bytes = std::string(buffer, count)]() mutable {
                received(std::move(bytes));
            });
        else if (WaitForSingleObject(m_stop, kEmptyReadPauseMs) == WAIT_OBJECT_0)
            break;
    }
    CloseHandle(overlapped.hEvent);
}
