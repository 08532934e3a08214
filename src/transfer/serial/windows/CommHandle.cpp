#include "transfer/serial/windows/CommHandle.h"

#include "coretext/WindowsErrorText.h"
#include "text/Latin1Text.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/OpenFailureDescription.h"

#include <QString>

#include <windows.h>

namespace {

BYTE DcbParity(LineSettings::Parity parity) {
    switch (parity) {
    case LineSettings::Parity::None:
        return NOPARITY;
    case LineSettings::Parity::Even:
        return EVENPARITY;
    case LineSettings::Parity::Odd:
        return ODDPARITY;
    case LineSettings::Parity::Mark:
        return MARKPARITY;
    case LineSettings::Parity::Space:
        return SPACEPARITY;
    }
    return NOPARITY;
}

BYTE DcbStopBits(LineSettings::StopBits stopBits) {
    switch (stopBits) {
    case LineSettings::StopBits::One:
        return ONESTOPBIT;
    case LineSettings::StopBits::OneAndHalf:
        return ONE5STOPBITS;
    case LineSettings::StopBits::Two:
        return TWOSTOPBITS;
    }
    return ONESTOPBIT;
}

// What the reasons Windows gives for a failed open tell the user: the device is missing, or
// (access denied, a sharing violation) another program holds it, since a COM port opens for
// one program at a time and Windows grants every user the ports themselves.
OpenFailureKind FailureKind(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return OpenFailureKind::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return OpenFailureKind::Busy;
    default:
        return OpenFailureKind::Other;
    }
}

CoreText OpenFailureText(const std::string& device, OpenFailureKind kind, DWORD error) {
    OpenFailureFacts facts;
    facts.kind = kind;
    facts.device = device;
    facts.path = device;
    facts.reason = SystemErrorText(error);
    return OpenFailureDescription(facts);
}

// The open failed for a reason that has no advice of its own.
CoreText CannotOpen(const std::string& device, const CoreText& reason) {
    OpenFailureFacts facts;
    facts.device = device;
    facts.path = device;
    facts.reason = reason;
    return OpenFailureDescription(facts);
}

} // namespace

std::wstring CommDevicePath(const std::string& device) {
    const std::wstring wide = FromLatin1Text(device).toStdWString();
    if (wide.rfind(L"\\\\.\\", 0) == 0)
        return wide;
    return L"\\\\.\\" + wide;
}

CoreText SystemErrorText(unsigned long error) {
    QString words = QString::fromStdString(WindowsErrorText(error));
    words = words.trimmed();
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    // The words of a translated system, whatever its language, go on whole.
    return Utf8Literal(words.toStdString());
}

CommHandle::CommHandle(const std::string& device, unsigned long access,
                       const LineSettings& settings)
    : m_handle(CreateFileW(CommDevicePath(device).c_str(), access, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, nullptr)) {
    if (m_handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw SerialError(OpenFailureText(device, FailureKind(error), error));
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_handle, &dcb)) {
        // It opened, but has no line settings: some other device, not a serial port.
        const DWORD error = GetLastError();
        CloseHandle(m_handle);
        throw SerialError(OpenFailureText(device, OpenFailureKind::NotATerminal, error));
    }
    CoreText reason;
    if (!Apply(settings, reason)) {
        CloseHandle(m_handle);
        throw SerialError(CannotOpen(device, reason));
    }
    // A read waits for its first character as long as it takes and ends when the line has been
    // quiet for a millisecond: it returns what came at once, and an idle port costs nothing.
    // Windows has a setting for "return as soon as anything came" (MAXDWORD, MAXDWORD, n), but
    // Wine, which runs the tests, never completes such a read; this one behaves alike on both.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 1;
    if (!SetCommTimeouts(m_handle, &timeouts)) {
        const DWORD error = GetLastError();
        CloseHandle(m_handle);
        throw SerialError(CannotOpen(device, SystemErrorText(error)));
    }
}

CommHandle::~CommHandle() {
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
}

bool CommHandle::Apply(const LineSettings& settings, CoreText& reason) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_handle, &dcb)) {
        reason = SystemErrorText(GetLastError());
        return false;
    }
    dcb.BaudRate = static_cast<DWORD>(settings.baudRate);
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = DcbParity(settings.parity);
    dcb.fParity = settings.parity != LineSettings::Parity::None;
    dcb.StopBits = DcbStopBits(settings.stopBits);
    dcb.fBinary = TRUE;
    // No flow control of any kind, and the control lines up, as on Linux once a port is open.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(m_handle, &dcb)) {
        reason = SystemErrorText(GetLastError());
        return false;
    }
    return true;
}
