#pragma once

#include <chrono>
#include <string>

// The program's end of the line in tests: the pseudo-terminal's slave, opened and set raw the
// way the serial layer does it.
class ProgramSide {
public:
    explicit ProgramSide(const std::string& path);
    ~ProgramSide();
    ProgramSide(const ProgramSide&) = delete;
    ProgramSide& operator=(const ProgramSide&) = delete;

    void Write(const std::string& text);
    // Drops what is waiting to be read. On a pseudo-terminal that can be what the peer wrote for
    // an earlier opening that closed without reading it: the kernel keeps it for the next opener,
    // where a serial line would have lost it.
    void DiscardInput();
    // Waits up to `timeout` until something can be read, and leaves it unread; false when nothing
    // came.
    bool WaitForInput(std::chrono::milliseconds timeout);
    // Whatever one read returns, waiting up to `timeout` for it; empty when nothing came.
    std::string ReadOnce(std::chrono::milliseconds timeout);
    // Reads until the text received so far ends with `end`; fails the test after `timeout`.
    std::string ReadUntil(const std::string& end,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void Close();

private:
    int m_fd = -1;
};

// Writes the wake code every few milliseconds, as the program does while waking, until the
// answer arrives; returns everything read up to and including it.
std::string WakeUntil(ProgramSide& side, const std::string& answer);

// The message one character per "~", then "Done"; returns everything read meanwhile.
std::string SendMessage(ProgramSide& side, const std::string& message);

// One upload as the program makes it: wake, "Ready", a few leftover wake codes that were already
// on their way, then one character per "~" and finally "Done". Returns what came after "Ready".
std::string Upload(ProgramSide& side, const std::string& message);
