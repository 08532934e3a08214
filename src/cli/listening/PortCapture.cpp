#include "cli/listening/PortCapture.h"

#include "capture/CaptureMarkers.h"
#include "cli/commands/CommandLine.h"
#include "cli/listening/CommandListening.h"
#include "cli/terminal/CliTexts.h"
#include "format/DefaultFormat.h"
#include "reading/FrameMarkers.h"
#include "transfer/SerialControl.h"

#include <csignal>
#include <utility>

namespace {

// The hints judge the line by the default format's markers: nothing received and errors on the
// line hold whatever the instrument's frames are.
CaptureMarkers DefaultMarkers() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return CaptureMarkersOf(MarkersOf(fields));
}

} // namespace

PortCapture::PortCapture(std::string port, LineSettings line, std::chrono::milliseconds time,
                         Writer writeError)
    : m_portName(std::move(port)), m_line(line), m_time(time), m_writeError(std::move(writeError)),
      m_port(CommandListeningHandlers(
          [this](std::string_view bytes, ListeningHandlers::Time at) {
              m_session->Received(at, bytes);
              const std::size_t room = kMostCapturedBytes - m_captured.bytes.size();
              m_captured.bytes.append(bytes.substr(0, room));
              if (m_captured.bytes.size() == kMostCapturedBytes) {
                  Say(Utf8(CliTexts::tr("1 MiB heard: learning from it")));
                  m_loop.quit();
              }
          },
          m_session, [this](const std::string& text) { Say(text); }, m_loop, [this] { Begin(); })) {
    m_end.setTimerType(Qt::PreciseTimer);
    m_end.setSingleShot(true);
    QObject::connect(&m_end, &QTimer::timeout, &m_loop, [this] { m_loop.quit(); });
}

CapturedBytes PortCapture::Run() {
    try {
        m_port.Open(m_portName, m_line);
    } catch (const SerialError& failure) {
        Say(Utf8(failure.Text()));
        return std::move(m_captured);
    }
    // A network port connects on the loop and begins when it has; one that cannot has said why.
    if (!m_port.IsConnecting())
        Begin();
    m_loop.exec();
    m_port.Close();
    // Interrupted while connecting, the capture ends as one that never opened, with its signal.
    if (!m_session)
        return std::move(m_captured);
    if (const auto hint = m_session->Hint(std::chrono::steady_clock::now()))
        m_captured.hint = Utf8(hint->message);
    return std::move(m_captured);
}

// The time and the hints start once the port is there.
void PortCapture::Begin() {
    m_captured.opened = true;
    m_session.emplace(std::chrono::steady_clock::now(), DefaultMarkers());
    m_end.start(m_time);
}

void PortCapture::Interrupt(int signal) {
    if (signal != SIGINT)
        m_captured.signal = signal;
    m_loop.quit();
}

void PortCapture::Say(const std::string& text) const {
    m_writeError(std::string(kProgramName) + ": " + text + "\n");
}
