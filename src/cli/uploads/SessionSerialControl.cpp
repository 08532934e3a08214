#include "cli/uploads/SessionSerialControl.h"

#include <exception>

SessionSerialControl::SessionSerialControl(SerialControl& control) : m_control(control) {
    m_hold.setSingleShot(true);
    m_hold.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_hold, &QTimer::timeout, [this] { ReleaseHeld(); });
}

void SessionSerialControl::HoldWrites(std::chrono::milliseconds duration) {
    m_held.clear();
    m_holding = true;
    m_hold.start(duration);
}

void SessionSerialControl::setOpen(bool open) {
    if (!open) {
        m_hold.stop();
        m_holding = false;
        m_held.clear();
    }
    m_control.setOpen(open);
}

void SessionSerialControl::writeText(const std::string& text) {
    if (!m_holding) {
        m_control.writeText(text);
        return;
    }
    // As the real write would, the text counts up to its first NUL.
    m_held += std::string(text.c_str());
}

std::string SessionSerialControl::readText() {
    std::string text = m_control.readText();
    m_read += text;
    return text;
}

// A held write that fails is lost as the upload would lose it: a failed write inside an event's
// handling is not reported either, and the next answer goes on from there.
void SessionSerialControl::ReleaseHeld() {
    m_holding = false;
    std::string held;
    held.swap(m_held);
    try {
        if (!held.empty())
            m_control.writeText(held);
    } catch (const std::exception&) {
    }
}
