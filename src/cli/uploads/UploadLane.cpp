#include "cli/uploads/UploadLane.h"

#if defined(__linux__)
#include "transfer/serial/posix/EpollEventDispatcher.h"
#endif

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kNoReport = static_cast<std::size_t>(-1);

bool WasFinished(const std::optional<UploadPhase>& phase) {
    return phase == UploadPhase::Done || phase == UploadPhase::Failed;
}

} // namespace

UploadLane::UploadLane(std::vector<Port> ports, const FormatMessage& message,
                       std::chrono::seconds timeout, std::function<void()> reportsWaiting)
    : m_reportsWaiting(std::move(reportsWaiting)) {
#if defined(__linux__)
    m_thread.setEventDispatcher(new EpollEventDispatcher);
#endif
    m_context.moveToThread(&m_thread);
    m_thread.start();
    // The uploads' timers and ports belong to the thread that creates them.
    QMetaObject::invokeMethod(
        &m_context,
        [this, ports = std::move(ports), message, timeout] {
            for (const Port& port : ports) {
                const std::size_t at = m_uploads.size();
                m_uploads.push_back(std::make_unique<PortUpload>(port.name, message, timeout,
                                                                 [this, at] { Keep(at); }));
                m_indices.push_back(port.index);
                m_phases.emplace_back();
            }
            m_going = m_uploads.size();
            {
                const std::lock_guard<std::mutex> lock(m_reportsMutex);
                m_reportOf.assign(m_uploads.size(), kNoReport);
            }
            StartNext();
        },
        Qt::QueuedConnection);
}

UploadLane::~UploadLane() {
    QMetaObject::invokeMethod(
        &m_context, [this] { m_uploads.clear(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void UploadLane::Interrupt() {
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            for (const auto& upload : m_uploads)
                upload->Interrupt();
        },
        Qt::QueuedConnection);
}

std::vector<UploadLane::Report> UploadLane::TakeReports() {
    const std::lock_guard<std::mutex> lock(m_reportsMutex);
    std::fill(m_reportOf.begin(), m_reportOf.end(), kNoReport);
    return std::exchange(m_reports, {});
}

// One open per turn: what arrived on the ports already open is handled before the next one.
void UploadLane::StartNext() {
    while (m_next < m_uploads.size()) {
        PortUpload& upload = *m_uploads[m_next++];
        if (upload.Status().Finished())
            continue;
        upload.Start();
        break;
    }
    if (m_next < m_uploads.size())
        QMetaObject::invokeMethod(
            &m_context, [this] { StartNext(); }, Qt::QueuedConnection);
}

// Every report handed to another thread at once costs a wake-up there, which with a few phases an
// upload and hundreds of uploads came to more than the board's redraws: the reports wait for the
// next redraw, and only the lane's end is announced, so that the run ends when its last upload
// does.
void UploadLane::Keep(std::size_t at) {
    const PortStatus& status = m_uploads[at]->Status();
    const std::size_t index = m_indices[at];
    const bool newPhase = m_phases[at] != status.phase;
    const bool ended = status.Finished() && newPhase && !WasFinished(m_phases[at]);
    m_phases[at] = status.phase;
    {
        const std::lock_guard<std::mutex> lock(m_reportsMutex);
        std::size_t& last = m_reportOf[at];
        if (!newPhase && last != kNoReport) {
            m_reports[last].status = status;
        } else {
            last = m_reports.size();
            m_reports.push_back({index, status});
        }
    }
    if (ended && --m_going == 0)
        m_reportsWaiting();
}
