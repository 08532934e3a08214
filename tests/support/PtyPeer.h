#pragma once

#include "support/UniquePortPath.h"

#include <cstddef>
#include <memory>
#include <string>

// The far end of a pseudo-terminal, standing in for a device on a serial line. The port under
// test opens PortPath(); the peer reads and writes the master side. The peer keeps a slave
// descriptor of its own open, so reading the master never fails for want of a slave.
class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    // The device itself, /dev/pts/N.
    const std::string& DevicePath() const { return m_devicePath; }
    // A name for the device that is this peer's alone, so the port's lock is too.
    const std::string& PortPath() const { return m_portPath->Path(); }
    int SlaveDescriptor() const { return m_slave; }

    // Sends characters to the port.
    void Write(const std::string& characters);
    // The characters the port has sent that have arrived so far; does not wait.
    std::string ReadAvailable();

    // Closes the peer's side: the port's tty is hung up.
    void HangUp();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_devicePath;
    std::unique_ptr<UniquePortPath> m_portPath;
};
