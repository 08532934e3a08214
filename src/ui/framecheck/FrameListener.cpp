#include "ui/framecheck/FrameListener.h"

#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/StatusTexts.h"

#include <QLocale>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// What the port hears is taken in 25 times a second instead of at every chunk the driver hands
// over (some 300 a second at 115,200 baud), and at each draw: the first frame after a quiet spell
// shows at most this much later, and a draw always shows what has come.
constexpr std::chrono::milliseconds kGathering{40};

bool SameMarkers(const CaptureMarkers& a, const CaptureMarkers& b) {
    return a.start == b.start && a.stop == b.stop && a.totalLength == b.totalLength &&
           a.bound == b.bound;
}

} // namespace

FrameListener::FrameListener(FrameListenerView view, QObject* parent)
    : QObject(parent), m_view(std::move(view)),
      m_port(
          ListeningHandlers{
              [this](std::string_view bytes, ListeningHandlers::Time at) { Received(bytes, at); },
              [this](ReceiveErrors errors, ListeningHandlers::Time at) {
                  m_session->PortErrorsReported(at, PortErrorFlags{errors.framing, errors.parity});
                  ScheduleDraw();
              },
              [this](const CoreText& message) {
                  m_draw.stop();
                  const bool connected = !std::exchange(m_connecting, false);
                  // Told from the loop, not from inside the port's own signal.
                  QMetaObject::invokeMethod(
                      this,
                      [this, text = Translated(message), connected] {
                          m_view.ended(text, connected);
                      },
                      Qt::QueuedConnection);
              },
              [this] {
                  // Frames, rates and hints count from the moment the line is there.
                  m_connecting = false;
                  m_session.emplace(Clock::now(), m_markers);
                  Draw();
              }},
          this, kGathering) {
    m_draw.setSingleShot(true);
    connect(&m_draw, &QTimer::timeout, this, [this] { Draw(); });
}

void FrameListener::Start(const std::string& port, const LineSettings& line,
                          const CaptureMarkers& markers) {
    m_port.Open(port, line);
    m_connecting = m_port.IsConnecting();
    m_markers = markers;
    m_session.emplace(Clock::now(), markers);
    m_shownFrame.clear();
    Draw();
}

void FrameListener::Stop() {
    m_port.Close();
    m_connecting = false;
    m_draw.stop();
}

std::optional<Problem> FrameListener::LengthsProblem() const {
    if (!IsListening() || !m_session)
        return std::nullopt;
    return m_session->LengthsProblem(Clock::now());
}

void FrameListener::SetHeld(bool held) {
    m_held = held;
    if (IsListening())
        ScheduleDraw();
}

void FrameListener::SetMarkers(const CaptureMarkers& markers) {
    if (!IsListening() || SameMarkers(markers, m_markers))
        return;
    m_markers = markers;
    // A new Total length alone keeps the counts; other markers cut other frames, counted anew.
    if (!m_session->ChangeLength(markers))
        m_session.emplace(Clock::now(), markers);
    ScheduleDraw();
}

void FrameListener::Received(std::string_view bytes, CaptureSession::Time arrived) {
    m_session->Received(arrived, bytes);
    if (m_view.received)
        m_view.received(bytes, arrived);
    ScheduleDraw();
}

void FrameListener::ScheduleDraw() {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(m_session->NextDraw() - Clock::now());
    const int ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
    // A draw already due sooner stays; one due later is brought forward.
    if (!m_draw.isActive() || m_draw.remainingTime() > ms)
        m_draw.start(ms);
}

void FrameListener::Draw() {
    if (!IsListening())
        return;
    if (m_connecting) {
        // Nothing comes before the connection; it draws again when made.
        m_view.showStatus(ConnectingStatus(FromLatin1Text(m_port.Device())));
        return;
    }
    // What the port gathered so far is shown too: gathering delays no frame that a draw could show.
    // This draw is the one those characters asked for.
    m_port.HandOverGathered();
    m_draw.stop();
    const auto now = Clock::now();
    const std::optional<std::string>& latest = m_session->LatestFrame();
    if (!m_held && latest && *latest != m_shownFrame) {
        m_shownFrame = *latest;
        m_view.showFrame(m_shownFrame);
    }
    m_view.showStatus(StatusText(now));
    m_session->Drawn(now);
    ScheduleDraw();
}

QString FrameListener::StatusText(CaptureSession::Time now) const {
    const QString frames = tr("%n frames", nullptr, static_cast<int>(m_session->Frames()));
    const QString dropped =
        tr("%n bytes dropped", nullptr, static_cast<int>(m_session->DroppedBytes()));
    const QString text =
        (m_held ? tr("Held, listening: %1, %2 a second, %3") : tr("Listening: %1, %2 a second, %3"))
            .arg(frames, QLocale().toString(m_session->FramesPerSecond(now), 'f', 1), dropped);
    if (const std::optional<LineHint> hint = m_session->Hint(now))
        return tr("%1; %2").arg(text, Translated(hint->message));
    return text;
}
