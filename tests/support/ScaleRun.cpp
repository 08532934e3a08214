#include "ScaleRun.h"

ScaleRun::ScaleRun(const ScaleOptions& options)
    : m_portPath(m_pty.SlavePath()), m_scale(m_pty.Fd(), options, m_listener),
      m_thread([this] { m_scale.Run(); }) {}

ScaleRun::~ScaleRun() {
    m_scale.Stop();
    m_thread.join();
}
