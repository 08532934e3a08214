#pragma once

#include "cli/uploads/PortStatus.h"
#include "cli/uploads/ProgressBoard.h"
#include "cli/uploads/UploadLane.h"
#include "format/FormatMessage.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Uploads one message to several ports at the same time, each with its own upload, spread over
// a few lanes (threads with event loops of their own), and shows their progress on a board from
// this thread's event loop.
class UploadRunner {
public:
    using Writer = std::function<void(const std::string&)>;
    // Called on this thread once for each port, as its upload ends.
    using Ended = std::function<void(const PortStatus&)>;

    static constexpr int kAllDone = 0;
    static constexpr int kSomeFailed = 1;

    UploadRunner(const std::vector<std::string>& ports, const FormatMessage& message,
                 std::chrono::seconds timeout, ProgressBoard& board, Writer write,
                 Ended ended = {});
    ~UploadRunner();
    UploadRunner(const UploadRunner&) = delete;
    UploadRunner& operator=(const UploadRunner&) = delete;

    // Runs every upload to its end; returns the exit status (after an interruption, the
    // signal's).
    int Run();
    // Closes every port and ends the run; the displays are left waiting for a wake code.
    void Interrupt(int signal);
    // The signal that interrupted the run; 0 when none did.
    int Signal() const { return m_signal; }

private:
    void TakeReports(std::size_t lane);
    void Changed(std::size_t index, const PortStatus& status);
    bool AllFinished() const { return m_finished == m_statuses.size(); }

    std::vector<std::string> m_ports;
    FormatMessage m_message;
    std::chrono::seconds m_timeout;
    std::vector<PortStatus> m_statuses;
    std::size_t m_finished = 0; // statuses finished
    ProgressBoard& m_board;
    Writer m_write;
    Ended m_ended;
    QEventLoop m_loop;
    QTimer m_redraw;
    QObject m_context; // on this thread: what the lanes' reports run on
    std::vector<std::unique_ptr<UploadLane>> m_lanes;
    int m_signal = 0;
};
