#pragma once

#include "cli/uploads/PortStatus.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum class ProgressStyle {
    Redrawn,  // a terminal: one line per port, redrawn in place
    Appended, // a pipe or file: one line per change of state, nothing redrawn
    Quiet,    // failures only
};

// What the progress of several uploads writes to standard error. It produces text and keeps no
// clock: whoever runs it decides when a redraw is due. Texts come back in UTF-8.
class ProgressBoard {
public:
    // width: the terminal's columns, which no redrawn line may reach (a wrapped line would
    // break the redraw). rows: the terminal's lines now (0 when not known), asked at each
    // redraw; a board taller than the terminal cannot go back up to its first line, so from then
    // on the board writes one line per change of state.
    ProgressBoard(const std::vector<std::string>& ports, ProgressStyle style, std::size_t width,
                  std::function<std::size_t()> rows = {});

    // Takes the new status of the port at index; returns what to write at once.
    std::string Update(std::size_t index, const PortStatus& status);
    // Redrawn: the whole board when something changed since the last redraw, else nothing.
    std::string Redraw();
    // What to write when every upload has ended: the last redraw and, under a redrawn board, each
    // failure in full.
    std::string Finish();

private:
    std::string Lines() const;
    bool Fits() const;

    std::vector<PortStatus> m_statuses;
    std::vector<bool> m_announced; // whether a port's state has been given yet
    ProgressStyle m_style;
    std::size_t m_width;
    std::function<std::size_t()> m_rows;
    std::size_t m_portWidth = 0;
    bool m_changed = true;
    bool m_drawn = false;
};
