#include "WindowsErrorText.h"

#include <windows.h>

std::string WindowsErrorText(unsigned long error) {
    wchar_t* words = nullptr;
    // Language 0: the thread's, then the user's, then the system's.
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    while (length > 0 &&
           (words[length - 1] == L'\r' || words[length - 1] == L'\n' || words[length - 1] == L' '))
        --length;
    std::string text;
    if (length > 0) {
        const int wide = static_cast<int>(length);
        const int size = WideCharToMultiByte(CP_UTF8, 0, words, wide, nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, words, wide, text.data(), size, nullptr, nullptr);
    }
    if (words)
        LocalFree(words);
    return text.empty() ? std::to_string(error) : text;
}
