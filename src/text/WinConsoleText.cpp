#include "ConsoleText.h"

#include <algorithm>
#include <cerrno>
#include <io.h>
#include <string>

#include <windows.h>

namespace {

// WriteConsoleW takes at most about 64 KiB at a time on older Windows.
constexpr std::size_t kConsoleChunk = 8192;

HANDLE ConsoleOf(std::FILE* stream) {
    const intptr_t os = _get_osfhandle(_fileno(stream));
    const auto handle = reinterpret_cast<HANDLE>(os);
    DWORD mode = 0;
    if (os == -1 || handle == nullptr || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

} // namespace

bool WriteText(std::FILE* stream, std::string_view utf8) {
    errno = 0;
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) {
        const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() &&
                             std::fflush(stream) == 0;
        if (!written && errno == 0)
            errno = EIO;
        return written;
    }
    // What the stream still holds goes first, so that the order stays as written.
    std::fflush(stream);
    const std::wstring wide = Wide(utf8);
    std::size_t done = 0;
    while (done < wide.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min(kConsoleChunk, wide.size() - done));
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + done, chunk, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}
