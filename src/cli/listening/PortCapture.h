#pragma once

#include "capture/CaptureSession.h"
#include "transfer/LineSettings.h"
#include "transfer/ports/PortListener.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// The bytes an instrument sent over a while, for learning from them.
struct CapturedBytes {
    std::string bytes;
    bool opened = false;
    // Why the line may have brought no frames, as the listener's hints tell it.
    std::optional<std::string> hint;
    // The signal that ended the capture, but SIGINT (which only ends it early); 0 when none did.
    int signal = 0;
};

// Listens to one instrument's port on this thread's event loop and keeps every byte, up to
// kMostCapturedBytes, until the time is up, the device goes away or Interrupt().
class PortCapture {
public:
    using Writer = std::function<void(const std::string&)>;

    static constexpr std::size_t kMostCapturedBytes = 1 << 20;

    PortCapture(std::string port, LineSettings line, std::chrono::milliseconds time,
                Writer writeError);

    CapturedBytes Run();
    // Ctrl+C (SIGINT) ends the capture early with what came; any other signal ends it for good.
    void Interrupt(int signal);

private:
    void Begin();
    void Say(const std::string& text) const;

    std::string m_portName;
    LineSettings m_line;
    std::chrono::milliseconds m_time;
    Writer m_writeError;
    CapturedBytes m_captured;
    std::optional<CaptureSession> m_session; // for the hints on the line
    PortListener m_port;
    QEventLoop m_loop;
    QTimer m_end;
};
