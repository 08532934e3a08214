#include "cli/uploads/UploadRunner.h"

#include "cli/terminal/InterruptSignal.h"

#include <QMetaObject>

#include <algorithm>

namespace {

// About twenty redraws a second at most.
constexpr std::chrono::milliseconds kRedrawInterval{50};

// Measured with 200 and 500 paced displays, medians of 5 alternating rounds at load 30 to 50,
// with each lane waking only for its own ports: CPU time per upload 0.79 and 0.74 ms with one
// lane, 0.85 and 0.77 ms with 2, about 1.0 ms with 4, every lane's wake-ups adding to it; the
// time of the run 606 and 1169 ms with one lane, 519 and 976 with 2. One lane costs least and
// keeps pace with the leanest script of the conversation.
constexpr std::size_t kMaxLanes = 1;

} // namespace

UploadRunner::UploadRunner(const std::vector<std::string>& ports, const FormatMessage& message,
                           std::chrono::seconds timeout, ProgressBoard& board, Writer write,
                           Ended ended)
    : m_ports(ports), m_message(message), m_timeout(timeout), m_board(board),
      m_write(std::move(write)), m_ended(std::move(ended)) {
    for (const std::string& port : ports) {
        PortStatus status;
        status.port = port;
        status.total = message.size();
        m_statuses.push_back(status);
    }
    m_redraw.setInterval(kRedrawInterval);
    // The reports are taken at each redraw, and at once when a lane's last upload has ended.
    QObject::connect(&m_redraw, &QTimer::timeout, [this] {
        for (std::size_t k = 0; k < m_lanes.size(); ++k)
            TakeReports(k);
        m_write(m_board.Redraw());
    });
}

// The lanes end their uploads before the board and the loop go.
UploadRunner::~UploadRunner() {
    m_lanes.clear();
}

int UploadRunner::Run() {
    m_write(m_board.Redraw());
    m_redraw.start();
    const std::size_t lanes = std::min(m_ports.size(), kMaxLanes);
    std::vector<std::vector<UploadLane::Port>> shares(lanes);
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        shares[i % lanes].push_back({i, m_ports[i]});
    for (std::size_t k = 0; k < lanes; ++k) {
        // The reports are taken on this thread, where the lane is in the list by then.
        m_lanes.push_back(
            std::make_unique<UploadLane>(std::move(shares[k]), m_message, m_timeout, [this, k] {
                QMetaObject::invokeMethod(
                    &m_context, [this, k] { TakeReports(k); }, Qt::QueuedConnection);
            }));
    }
    if (!AllFinished())
        m_loop.exec();
    m_lanes.clear();
    m_redraw.stop();
    m_write(m_board.Finish());
    if (m_signal != 0)
        return InterruptSignal::ExitStatus(m_signal);
    const bool failed = std::any_of(m_statuses.begin(), m_statuses.end(), [](const auto& status) {
        return status.phase == UploadPhase::Failed;
    });
    return failed ? kSomeFailed : kAllDone;
}

void UploadRunner::Interrupt(int signal) {
    if (m_signal != 0)
        return;
    m_signal = signal;
    for (const auto& lane : m_lanes)
        lane->Interrupt();
}

void UploadRunner::TakeReports(std::size_t lane) {
    if (lane >= m_lanes.size())
        return;
    for (const UploadLane::Report& report : m_lanes[lane]->TakeReports())
        Changed(report.index, report.status);
}

void UploadRunner::Changed(std::size_t index, const PortStatus& status) {
    if (status.Finished() && !m_statuses[index].Finished())
        ++m_finished;
    const bool ends = !m_statuses[index].Finished() && status.Finished();
    m_statuses[index] = status;
    if (ends && m_ended)
        m_ended(status);
    m_write(m_board.Update(index, status));
    if (AllFinished())
        m_loop.quit();
}
