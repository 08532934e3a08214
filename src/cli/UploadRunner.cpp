#include "UploadRunner.h"

#include "CliTexts.h"
#include "InterruptSignal.h"

#include <QMetaObject>

#include <algorithm>

namespace {

// About twenty redraws a second at most.
constexpr std::chrono::milliseconds kRedrawInterval{50};

// Measured with 200 paced displays (each lane on epoll), medians of 7: 1 lane took 1.9 times one
// display's time at 1.75 ms of CPU an upload; 2 to 4 lanes 1.6 times at 1.9 to 2.3 ms; 8 as long
// at 2.65 ms, each wake-up serving fewer ports. With 12 busy programs beside them 4 lanes took
// 580 ms and 2 lanes 680 ms: 4 keep their pace best when others compete for the processors.
constexpr std::size_t kMaxLanes = 4;

} // namespace

UploadRunner::UploadRunner(const std::vector<std::string>& ports, const FormatMessage& message,
                           std::chrono::seconds timeout, ProgressBoard& board, Writer write)
    : m_ports(ports), m_message(message), m_timeout(timeout), m_board(board),
      m_write(std::move(write)) {
    for (const std::string& port : ports) {
        PortStatus status;
        status.port = port;
        status.total = message.size();
        m_statuses.push_back(status);
    }
    m_redraw.setInterval(kRedrawInterval);
    // The characters sent are taken at each redraw, the changes of phase as they come.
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
        lane->Stop(Latin1(CliTexts::tr("interrupted; the port is closed")));
}

void UploadRunner::TakeReports(std::size_t lane) {
    if (lane >= m_lanes.size())
        return;
    for (const UploadLane::Report& report : m_lanes[lane]->TakeReports())
        Changed(report.index, report.status);
}

void UploadRunner::Changed(std::size_t index, const PortStatus& status) {
    m_statuses[index] = status;
    m_write(m_board.Update(index, status));
    if (AllFinished())
        m_loop.quit();
}

bool UploadRunner::AllFinished() const {
    return std::all_of(m_statuses.begin(), m_statuses.end(),
                       [](const auto& status) { return status.Finished(); });
}
