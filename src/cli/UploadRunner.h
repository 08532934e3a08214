#pragma once

#include "PortUpload.h"
#include "ProgressBoard.h"
#include "format/FormatMessage.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Uploads one message to several ports at the same time, each with its own upload, all on this
// thread's event loop, and shows their progress on a board.
class UploadRunner {
public:
    using Writer = std::function<void(const std::string&)>;

    static constexpr int kAllDone = 0;
    static constexpr int kSomeFailed = 1;
    static constexpr int kInterrupted = 130;

    UploadRunner(const std::vector<std::string>& ports, const FormatMessage& message,
                 std::chrono::seconds timeout, ProgressBoard& board, Writer write);

    // Runs every upload to its end; returns the exit status.
    int Run();
    // Closes every port and ends the run; the displays are left waiting for a wake code.
    void Interrupt();

private:
    void Changed(std::size_t index);
    bool AllFinished() const;

    std::vector<std::unique_ptr<PortUpload>> m_uploads;
    ProgressBoard& m_board;
    Writer m_write;
    QEventLoop m_loop;
    QTimer m_redraw;
    bool m_running = false;
    bool m_interrupted = false;
};
