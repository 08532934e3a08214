#pragma once

#include "capture/CaptureMarkers.h"
#include "capture/CaptureSession.h"
#include "transfer/LineSettings.h"
#include "transfer/ports/PortListener.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

// What the listener shows, on the dialog's thread.
struct FrameListenerView {
    // The latest complete frame, its bytes as received; not called while held.
    std::function<void(const std::string& frame)> showFrame;
    // Counts, frame rate, dropped bytes and the line's hint.
    std::function<void(const QString& status)> showStatus;
    // Listening ended by itself: the device went away, or (connected false) a network port's
    // connection could not be made; the message says why.
    std::function<void(const QString& message, bool connected)> ended;
    // Every byte as it came, for whoever learns from them; may be empty.
    std::function<void(std::string_view bytes, CaptureSession::Time arrived)> received = {};
};

// The Frame Check dialog's Listen: an instrument's port, the capture session over it and the
// paced drawing of what it holds, at most about 10 times a second whatever the frame rate.
class FrameListener final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(FrameListener)

public:
    FrameListener(FrameListenerView view, QObject* parent);

    // Opens the port a text of the port entry stands for. Throws SerialError with a
    // description for the user when it cannot at once. A network port is listened to from here
    // on and says it is connecting until it has reached the far port; the counts start then.
    void Start(const std::string& port, const LineSettings& line, const CaptureMarkers& markers);
    void Stop();
    bool IsListening() const { return m_port.IsOpen(); }
    // frame-lengths-vary while listening and frames of two or more lengths come.
    std::optional<Problem> LengthsProblem() const;

    // While held the shown frame stays as it is; listening and the counts go on.
    void SetHeld(bool held);
    // The format's markers or Total length changed: frames are cut with the new ones from here on.
    // The counts start again only when the start or stop marker changed.
    void SetMarkers(const CaptureMarkers& markers);

private:
    void Received(std::string_view bytes, CaptureSession::Time arrived);
    void ScheduleDraw();
    void Draw();
    QString StatusText(CaptureSession::Time now) const;

    FrameListenerView m_view;
    PortListener m_port;
    std::optional<CaptureSession> m_session;
    CaptureMarkers m_markers{};
    QTimer m_draw;
    bool m_held = false;
    std::string m_shownFrame;
    bool m_connecting = false; // the port is open, its connection not made yet
};
