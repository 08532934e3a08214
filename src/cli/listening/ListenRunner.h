#pragma once

#include "capture/CaptureSession.h"
#include "format/FormatFields.h"
#include "reading/FormatView.h"
#include "transfer/LineSettings.h"
#include "transfer/ports/PortListener.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// What `listen` is asked to do.
struct ListenPlan {
    std::string port;
    LineSettings line;
    FormatFields format;     // gives the markers
    bool readFormat = false; // json lines carry the format's reading of each frame
    bool json = false;
    std::optional<long> frames;                    // end after this many
    std::optional<std::chrono::milliseconds> time; // end after this long
};

// Listens to one instrument's port on this thread's event loop and writes each complete frame
// as it comes; line hints and failures go to the error writer as they change.
class ListenRunner {
public:
    using Writer = std::function<void(const std::string&)>;
    // Writes one frame's line; returns 0, or the errno of the failure.
    using OutputWriter = std::function<int(const std::string&)>;

    static constexpr int kFramesCame = 0;
    static constexpr int kNoFrame = 1;

    ListenRunner(ListenPlan plan, OutputWriter writeOut, Writer writeError);

    // Listens until the frames or the time are done, the device goes away, the output cannot be
    // written or Interrupt(); returns the exit status. A closed pipe ends it quietly, as if the
    // reader had wanted no more frames; any other output failure is said, and gives kNoFrame.
    int Run();
    // Ctrl+C (SIGINT) is the user's way to end the listening, which then ends as at the end of
    // its time; any other signal closes the port and ends it with the signal's status.
    void Interrupt(int signal);

private:
    void Begin();
    void Received(std::string_view bytes, CaptureSession::Time arrived);
    void ShowHint();
    void Say(const std::string& text) const;

    ListenPlan m_plan;
    OutputWriter m_writeOut;
    Writer m_writeError;
    PortListener m_port;
    std::optional<CaptureSession> m_session;
    std::optional<FormatView> m_view; // the format read with, built once for every frame
    CaptureSession::Time m_start{};
    long m_frames = 0;
    int m_outputFailure = 0; // errno
    int m_signal = 0;        // the signal that ended the listening, but SIGINT
    std::string m_shownHint;
    std::optional<LineHint> m_lastHint; // the latest that held, for the end
    QEventLoop m_loop;
    QTimer m_end;
    QTimer m_hintCheck;
};
