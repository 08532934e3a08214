#include "WindowsFileChecks.h"

#include "FileReason.h"
#include "NotAFile.h"
#include "coretext/WindowsErrorText.h"

#include <cwctype>
#include <string>

namespace fs = std::filesystem;

namespace {

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(prefix[i]))
            return false;
    return true;
}

// The full name that the system opens for path: the conversion maps device names such as NUL or
// C:\folder\COM1.txt to \\.\NUL and \\.\COM1, by the same rules that opening uses.
std::wstring FullName(const fs::path& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path.native(); // opening then gives the system's reason
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.assign(length, L'\0');
    }
}

} // namespace

std::error_code LastWindowsError() {
    const DWORD error = GetLastError();
    return std::error_code(static_cast<int>(error != 0 ? error : ERROR_GEN_FAILURE),
                           std::system_category());
}

std::error_code CheckNotADeviceName(const fs::path& path) {
    const std::wstring full = FullName(path);
    if (StartsWithNoCase(full, L"\\\\.\\pipe\\") || StartsWithNoCase(full, L"\\\\?\\pipe\\"))
        return NotAFile::Pipe;
    if (StartsWithNoCase(full, L"\\\\.\\"))
        return NotAFile::Device;
    return {};
}

std::error_code CheckFileAttributes(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    return {};
}

std::error_code CheckWritableAttributes(DWORD attributes) {
    if (const std::error_code notAFile = CheckFileAttributes(attributes))
        return notAFile;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code CheckOpenedFile(HANDLE file) {
    switch (GetFileType(file)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        return NotAFile::Pipe;
    default: // character devices, and whatever the system cannot tell
        return NotAFile::Device;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information))
        return LastWindowsError();
    return CheckFileAttributes(information.dwFileAttributes);
}

std::string SystemFileReason(const std::error_code& error) {
    if (error.category() == std::system_category())
        return WindowsErrorText(static_cast<unsigned long>(error.value()));
    // ERROR_DIRECTORY_NOT_SUPPORTED, which MinGW-w64's headers lack.
    constexpr DWORD kNotForAFolder = 336;
    // The reasons given here in POSIX's terms, as Windows says them.
    static constexpr struct {
        std::errc reason;
        DWORD windows;
    } kWindowsReasons[] = {
        {std::errc::is_a_directory, kNotForAFolder},
        {std::errc::permission_denied, ERROR_ACCESS_DENIED},
        {std::errc::io_error, ERROR_WRITE_FAULT},
        {std::errc::no_such_file_or_directory, ERROR_FILE_NOT_FOUND},
    };
    if (error.category() == std::generic_category())
        for (const auto& known : kWindowsReasons)
            if (error == known.reason)
                return WindowsErrorText(known.windows);
    return error.message();
}
