#pragma once

#include <string>

// The master side of a new pseudo-terminal, opened non-blocking; closed with the object.
// Throws std::runtime_error with the system's reason when no pseudo-terminal can be had.
class PtyMaster {
public:
    PtyMaster();
    ~PtyMaster();
    PtyMaster(const PtyMaster&) = delete;
    PtyMaster& operator=(const PtyMaster&) = delete;

    int Fd() const { return m_fd; }
    // The device path a program opens to talk to whoever holds the master.
    const std::string& SlavePath() const { return m_slavePath; }

private:
    int m_fd = -1;
    std::string m_slavePath;
};
