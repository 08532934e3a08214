#include "cli/listening/ListenRunner.h"

#include "cli/listening/CommandListening.h"
#include "cli/terminal/CliTexts.h"
#include "translations/TranslatedText.h"

#include "capture/CaptureMarkers.h"
#include "cli/commands/CommandLine.h"
#include "cli/listening/ListenLine.h"
#include "cli/terminal/InterruptSignal.h"
#include "reading/FrameMarkers.h"
#include "transfer/SerialControl.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kHintCheck{500};

} // namespace

ListenRunner::ListenRunner(ListenPlan plan, OutputWriter writeOut, Writer writeError)
    : m_plan(std::move(plan)), m_writeOut(std::move(writeOut)), m_writeError(std::move(writeError)),
      m_port(CommandListeningHandlers(
          [this](std::string_view bytes, ListeningHandlers::Time at) { Received(bytes, at); },
          m_session, [this](const std::string& text) { Say(text); }, m_loop, [this] { Begin(); })) {
    // A coarse timer may end up to 5 % early, short of the seconds asked for.
    m_end.setTimerType(Qt::PreciseTimer);
    m_end.setSingleShot(true);
    QObject::connect(&m_end, &QTimer::timeout, &m_loop, [this] { m_loop.quit(); });
    QObject::connect(&m_hintCheck, &QTimer::timeout, &m_loop, [this] { ShowHint(); });
    if (m_plan.readFormat)
        m_view.emplace(m_plan.format);
}

int ListenRunner::Run() {
    try {
        m_port.Open(m_plan.port, m_plan.line);
    } catch (const SerialError& failure) {
        Say(Utf8(failure.Text()));
        return kNoFrame;
    }
    // A network port connects on the loop and begins when it has; one that cannot has said why.
    if (!m_port.IsConnecting())
        Begin();
    m_loop.exec();
    m_port.Close();
    m_hintCheck.stop();
    if (m_signal != 0) {
        Say(Utf8(CliTexts::tr("%1; the port is closed")
                     .arg(QString::fromStdString(InterruptSignal::Cause(m_signal)))));
        return InterruptSignal::ExitStatus(m_signal);
    }
    if (!m_session)
        return kNoFrame;
    if (m_outputFailure == EPIPE)
        return m_frames > 0 ? kFramesCame : kNoFrame;
    if (m_outputFailure != 0) {
        Say(Utf8(CliTexts::tr("cannot write the output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(m_outputFailure)))));
        return kNoFrame;
    }
    if (m_frames > 0)
        return kFramesCame;
    // A hint that came and went (a start marker among garbled bytes) still says why.
    std::optional<LineHint> hint = m_session->Hint(std::chrono::steady_clock::now());
    if (!hint)
        hint = m_lastHint;
    Say(Utf8(hint ? CliTexts::tr("no frame came: %1").arg(Translated(hint->message))
                  : CliTexts::tr("no frame came")));
    return kNoFrame;
}

// The time, the counts and the hints start once the port is there.
void ListenRunner::Begin() {
    m_start = std::chrono::steady_clock::now();
    m_session.emplace(m_start, CaptureMarkersOf(MarkersOf(m_plan.format)));
    if (m_plan.time)
        m_end.start(*m_plan.time);
    m_hintCheck.start(kHintCheck);
}

void ListenRunner::Interrupt(int signal) {
    if (signal != SIGINT)
        m_signal = signal;
    m_loop.quit();
}

void ListenRunner::Received(std::string_view bytes, CaptureSession::Time arrived) {
    const std::vector<std::string> frames = m_session->Received(arrived, bytes);
    std::vector<Problem> listening;
    if (const std::optional<Problem> lengths = m_session->LengthsProblem(arrived))
        listening.push_back(*lengths);
    for (const std::string& frame : frames) {
        if (m_plan.frames && m_frames >= *m_plan.frames)
            break;
        const double seconds = std::chrono::duration<double>(arrived - m_start).count();
        m_outputFailure = m_writeOut(
            ListenLine(frame, seconds, m_view ? &*m_view : nullptr, m_plan.json, listening));
        if (m_outputFailure != 0)
            break;
        ++m_frames;
    }
    // Frames that cannot be written are not listened for.
    if (m_outputFailure != 0 || (m_plan.frames && m_frames >= *m_plan.frames)) {
        m_port.Close();
        m_loop.quit();
    }
}

// A hint is said once when it comes up, and again only after another.
void ListenRunner::ShowHint() {
    const std::optional<LineHint> hint = m_session->Hint(std::chrono::steady_clock::now());
    const std::string text = hint ? Utf8(hint->message) : std::string();
    if (text == m_shownHint)
        return;
    m_shownHint = text;
    if (hint) {
        m_lastHint = hint;
        Say(text);
    }
}

void ListenRunner::Say(const std::string& text) const {
    m_writeError(std::string(kProgramName) + ": " + text + "\n");
}
