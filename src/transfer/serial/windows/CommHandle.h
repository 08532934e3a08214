#pragma once

#include "coretext/CoreText.h"
#include "transfer/LineSettings.h"

#include <string>

// Windows' own header stays out of this one: its macros (FormatMessage, for one) would rename
// names of ours in every file that includes it. The handle is a HANDLE, the codes are DWORDs.

// An open Win32 communications device ("COM5" as \\.\COM5), closed with the object. Opened for
// overlapped I/O: a read waiting on its own thread must not hold up a write, as it would on a
// handle opened for blocking I/O, where Windows runs one request of a handle at a time.
class CommHandle {
public:
    // Opens the device with the access (GENERIC_READ, GENERIC_WRITE or both) and the line's
    // framing, without flow control. Throws SerialError with the description for the user when
    // the device will not open or refuses the settings.
    CommHandle(const std::string& device, unsigned long access, const LineSettings& settings);
    ~CommHandle();
    CommHandle(const CommHandle&) = delete;
    CommHandle& operator=(const CommHandle&) = delete;

    void* Get() const { return m_handle; }
    // Gives the open device other framing; false with the system's reason when it refuses.
    bool Apply(const LineSettings& settings, CoreText& reason);

private:
    void* m_handle;
};

// The device path a port name opens: "COM12" is \\.\COM12, a name that already is such a path
// stays as it is.
std::wstring CommDevicePath(const std::string& device);

// The system's words for an error code, without the final full stop and line end.
CoreText SystemErrorText(unsigned long error);
