// Runs a program in a console of its own, on the code page given, and writes what that console's
// screen then shows into a file, as UTF-8: what a user at that console reads. The program's exit
// code is this one's.
// Usage: console_screen CODE-PAGE OUTPUT-FILE PROGRAM [ARGUMENT...]
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>

namespace {

std::string Utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

// One argument of a command line, quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

int Fail(const char* what) {
    std::fprintf(stderr, "console_screen: %s (error %lu)\n", what, GetLastError());
    return 125;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 4) {
        std::fprintf(stderr, "usage: console_screen CODE-PAGE OUTPUT-FILE PROGRAM [ARGUMENT...]\n");
        return 125;
    }
    const UINT codePage = static_cast<UINT>(std::wcstoul(arguments[1], nullptr, 10));
    FreeConsole();
    if (!AllocConsole())
        return Fail("no console");
    if (!SetConsoleOutputCP(codePage) || !SetConsoleCP(codePage))
        return Fail("the code page was refused");

    std::wstring command;
    for (int i = 3; i < count; ++i)
        command += (i > 3 ? L" " : L"") + Quoted(arguments[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return Fail("the program did not start");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);

    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info))
        return Fail("the console's screen cannot be read");
    FILE* output = _wfopen(arguments[2], L"wb");
    if (output == nullptr)
        return Fail("the output file cannot be made");
    std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), {0, y},
                                    &read);
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        const std::string bytes = Utf8(line) + "\n";
        std::fwrite(bytes.data(), 1, bytes.size(), output);
    }
    std::fclose(output);
    return static_cast<int>(exitCode);
}
