#pragma once

#include <cstddef>
#include <string>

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

    // Closes the peer's side: the port's tty is hung up.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
};
