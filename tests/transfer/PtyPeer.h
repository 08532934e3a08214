#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

// The far end of a pseudo-terminal, standing in for a device on a serial line. The port under
// test opens devicePath(); the peer reads and writes the master side. The peer keeps a slave
// descriptor of its own open, so reading the master never fails for want of a slave.
class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    const std::string& devicePath() const { return devicePath_; }
    int slaveDescriptor() const { return slave_; }

    // Sends characters to the port.
    void write(const std::string& characters);
    // The characters the port has sent that have arrived so far; does not wait.
    std::string readAvailable();

    // Reads in a thread of its own at the given rate, as a device on a line of that speed would,
    // and counts what it has read.
    void startPacedReading(double charactersPerSecond);
    void stopPacedReading();
    std::size_t pacedCount() const { return pacedCount_.load(); }

    // Closes the peer's side: the port's tty is hung up.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
    std::thread reader_;
    std::atomic<bool> reading_{false};
    std::atomic<std::size_t> pacedCount_{0};
};
