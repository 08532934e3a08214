#include "UploadRunner.h"

#include <algorithm>

namespace {

// About twenty redraws a second at most.
constexpr std::chrono::milliseconds kRedrawInterval{50};

} // namespace

UploadRunner::UploadRunner(const std::vector<std::string>& ports, const FormatMessage& message,
                           std::chrono::seconds timeout, ProgressBoard& board, Writer write)
    : m_board(board), m_write(std::move(write)) {
    for (std::size_t i = 0; i < ports.size(); ++i) {
        m_uploads.push_back(
            std::make_unique<PortUpload>(ports[i], message, timeout, [this, i] { Changed(i); }));
    }
    m_redraw.setInterval(kRedrawInterval);
    QObject::connect(&m_redraw, &QTimer::timeout, [this] { m_write(m_board.Redraw()); });
}

int UploadRunner::Run() {
    m_write(m_board.Redraw());
    m_redraw.start();
    for (const auto& upload : m_uploads)
        upload->Start();
    m_running = true;
    if (!AllFinished())
        m_loop.exec();
    m_running = false;
    m_redraw.stop();
    m_write(m_board.Finish());
    if (m_interrupted)
        return kInterrupted;
    const bool failed = std::any_of(m_uploads.begin(), m_uploads.end(), [](const auto& upload) {
        return upload->Status().phase == UploadPhase::Failed;
    });
    return failed ? kSomeFailed : kAllDone;
}

void UploadRunner::Interrupt() {
    m_interrupted = true;
    for (const auto& upload : m_uploads)
        upload->Stop("interrupted; the port is closed");
}

void UploadRunner::Changed(std::size_t index) {
    m_write(m_board.Update(index, m_uploads[index]->Status()));
    if (m_running && AllFinished())
        m_loop.quit();
}

bool UploadRunner::AllFinished() const {
    return std::all_of(m_uploads.begin(), m_uploads.end(),
                       [](const auto& upload) { return upload->Status().Finished(); });
}
