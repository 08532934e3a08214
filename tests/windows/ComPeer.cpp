#include "ComPeer.h"

#include <gtest/gtest.h>

namespace {

HANDLE OpenRaw(const std::string& port) {
    const std::string path = "\\\\.\\" + port;
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot open " << port << " (error " << GetLastError()
                      << "): the test run must provide it";
        return handle;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(handle, &dcb);
    dcb.BaudRate = 19200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    SetCommState(handle, &dcb);
    // Return at once with what is there.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    SetCommTimeouts(handle, &timeouts);
    PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return handle;
}

} // namespace

ComPeer::ComPeer(const std::string& port) : m_handle(OpenRaw(port)) {}

ComPeer::~ComPeer() {
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
}

void ComPeer::Write(const std::string& characters) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(m_handle, characters.data(), static_cast<DWORD>(characters.size()),
                          &written, nullptr));
    ASSERT_EQ(written, characters.size());
}

std::string ComPeer::ReadAvailable() {
    std::string got;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(m_handle, buffer, sizeof buffer, &count, nullptr) && count > 0)
        got.append(buffer, count);
    return got;
}

void DrainPort(const std::string& port) {
    const HANDLE handle = OpenRaw(port);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(handle, buffer, sizeof buffer, &count, nullptr) && count > 0) {
    }
    CloseHandle(handle);
}

std::size_t WaitingOn(const std::string& port) {
    const std::string path = "\\\\.\\" + port;
    const HANDLE handle =
        CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    COMSTAT status{};
    DWORD errors = 0;
    const bool told = ClearCommError(handle, &errors, &status);
    CloseHandle(handle);
    return told ? status.cbInQue : 0;
}
