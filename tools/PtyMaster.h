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

    int fd() const { return fd_; }
    // The device path a program opens to talk to whoever holds the master.
    const std::string& slavePath() const { return slavePath_; }

private:
    int fd_ = -1;
    std::string slavePath_;
};
