#include "cli/uploads/ProgressBoard.h"

#include "cli/terminal/CliTexts.h"

#include <algorithm>
#include <utility>

ProgressBoard::ProgressBoard(const std::vector<std::string>& ports, ProgressStyle style,
                             std::size_t width, std::function<std::size_t()> rows)
    : m_style(style), m_width(width > 1 ? width - 1 : 1), m_rows(std::move(rows)) {
    for (const std::string& port : ports) {
        PortStatus status;
        status.port = port;
        m_statuses.push_back(status);
        m_announced.push_back(false);
        m_portWidth = std::max(m_portWidth, port.size());
    }
}

std::string ProgressBoard::Update(std::size_t index, const PortStatus& status) {
    PortStatus& known = m_statuses.at(index);
    const bool newState = !m_announced.at(index) || known.phase != status.phase;
    m_announced[index] = true;
    known = status;
    m_changed = true;
    const bool failed = newState && status.phase == UploadPhase::Failed;
    if ((m_style == ProgressStyle::Appended && newState) ||
        (m_style == ProgressStyle::Quiet && failed))
        return Utf8(ChangeLine(status)) + '\n';
    return {};
}

std::string ProgressBoard::Lines() const {
    std::string lines;
    for (const PortStatus& status : m_statuses)
        lines += "\r\x1b[2K" + Utf8(BoardLine(status, m_portWidth, m_width)) + '\n';
    return lines;
}

// The cursor stands on the line under the board, so the board needs one line more than it has.
bool ProgressBoard::Fits() const {
    const std::size_t rows = m_rows ? m_rows() : 0;
    return rows == 0 || m_statuses.size() < rows;
}

std::string ProgressBoard::Redraw() {
    if (m_style == ProgressStyle::Redrawn && !Fits()) {
        // From here on one line per change of state, after the state each port has reached.
        m_style = ProgressStyle::Appended;
        std::string states;
        for (std::size_t i = 0; i < m_statuses.size(); ++i)
            if (m_announced[i])
                states += Utf8(ChangeLine(m_statuses[i])) + '\n';
        return states;
    }
    if (m_style != ProgressStyle::Redrawn || !m_changed)
        return {};
    m_changed = false;
    // Back to the board's first line, then every line anew.
    const std::string up =
        m_drawn ? "\x1b[" + std::to_string(m_statuses.size()) + "A" : std::string();
    m_drawn = true;
    return up + Lines();
}

std::string ProgressBoard::Finish() {
    std::string text = Redraw();
    if (m_style != ProgressStyle::Redrawn)
        return text;
    for (const PortStatus& status : m_statuses) {
        if (status.phase == UploadPhase::Failed)
            text += Utf8(ChangeLine(status)) + '\n';
    }
    return text;
}
