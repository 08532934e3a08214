#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// The far end of a serial line in the Windows tests: a COM port joined to the port under test
// by a pseudo-terminal pair that the test run keeps on the Linux side. Opened raw at
// 19200,n,8,1; reads never wait.
class ComPeer {
public:
    explicit ComPeer(const std::string& port);
    ~ComPeer();
    ComPeer(const ComPeer&) = delete;
    ComPeer& operator=(const ComPeer&) = delete;

    // Sends characters to the port under test.
    void Write(const std::string& characters);
    // What the port under test has sent that has arrived so far.
    std::string ReadAvailable();

private:
    HANDLE m_handle;
};

// Throws away what waits on the port in either direction, so that a test starts on a quiet line.
void DrainPort(const std::string& port);
// The characters that wait to be read on the port, left there; the port must be free.
std::size_t WaitingOn(const std::string& port);
