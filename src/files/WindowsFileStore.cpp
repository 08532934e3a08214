// Format files on Windows: every system call that reads or stores one is here. Names go to the
// wide ("W") calls as the path holds them, so every name a folder can hold is reached, whatever
// the system's ANSI code page.
#include "FileStore.h"

#include "TemporaryName.h"
#include "WindowsFileChecks.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace {

// Other programs may read, write, rename or delete the file while it is open here, as they may
// on POSIX systems.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The attributes that a new file taking an old one's place keeps, so that it looks the same in
// a folder listing; read-only never gets here, as such a file is not opened for writing.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Closes the file on every way out unless it was closed on purpose, for its error.
class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (isOpen())
            CloseHandle(m_handle);
    }

    HANDLE get() const { return m_handle; }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

    // Takes the result of CreateFileW; the thread's last error stays as that call left it.
    void Adopt(HANDLE handle) {
        const DWORD openError = GetLastError();
        if (isOpen())
            CloseHandle(m_handle);
        m_handle = handle;
        SetLastError(openError);
    }

    std::error_code Close() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) ? std::error_code() : LastWindowsError();
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// Opens path into file and checks that what opened is a regular file.
std::error_code OpenRegular(const fs::path& path, DWORD access, DWORD disposition, Handle& file) {
    file.Adopt(CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen())
        return LastWindowsError();
    return CheckOpenedFile(file.get());
}

std::error_code WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        const DWORD chunk = static_cast<DWORD>(bytes.size() - written);
        if (!WriteFile(file, bytes.data() + written, chunk, &count, nullptr))
            return LastWindowsError();
        if (count == 0)
            return std::make_error_code(std::errc::io_error);
        written += count;
    }
    return {};
}

// Writes the content, puts it on disk and closes the file; the first failure's reason wins.
std::error_code WriteFlushClose(Handle& file, const std::string& bytes) {
    std::error_code error = WriteAll(file.get(), bytes);
    if (!error && !FlushFileBuffers(file.get()))
        error = LastWindowsError();
    const std::error_code closeError = file.Close();
    return error ? error : closeError;
}

// As a careful editor writes a file it cannot replace; the file is opened again (or made) when
// a replacement that did not happen has closed it.
std::error_code WriteInPlace(const fs::path& path, Handle& file, const std::string& bytes) {
    if (!file.isOpen()) {
        if (const std::error_code notOpened = OpenRegular(path, GENERIC_WRITE, OPEN_ALWAYS, file))
            return notOpened;
    }
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()))
        return LastWindowsError();
    return WriteFlushClose(file, bytes);
}

// The folder takes no new name here, or not one this long, while the file itself may be written:
// the temporary name passes the length of a path (MAX_PATH) or, where longer paths are allowed,
// that of one name, which Windows calls an invalid name. A name invalid in itself fails again,
// with the same reason, when it is written in place.
bool FolderRefusesTemporary(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_FILENAME_EXCED_RANGE ||
           error == ERROR_INVALID_NAME;
}

// Another program has the file open without letting it be replaced; it may still let it be
// written.
bool FileInUse(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// Builds the new content beside name and moves it over name once it is complete and on disk;
// the move itself is on disk before it returns. The old file, when there is one, is open in old
// and closed only just before the move, which a file open here would stop. Sets writeInPlace
// instead, with nothing changed, where the temporary file cannot be made or the file is in use.
std::error_code Replace(const fs::path& name, const std::string& bytes, DWORD attributes,
                        Handle& old, bool& writeInPlace) {
    writeInPlace = false;
    fs::path temporary;
    Handle file;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file.isOpen(); ++attempt) {
        temporary = TemporaryNameBeside(name);
        file.Adopt(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes,
                               nullptr));
        const DWORD error = GetLastError();
        if (!file.isOpen() && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            writeInPlace = FolderRefusesTemporary(error);
            return writeInPlace ? std::error_code() : LastWindowsError();
        }
    }
    if (!file.isOpen())
        return LastWindowsError();

    std::error_code error = WriteFlushClose(file, bytes);
    if (!error && old.isOpen())
        error = old.Close();
    if (!error && !MoveFileExW(temporary.c_str(), name.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        writeInPlace = FileInUse(GetLastError());
        error = writeInPlace ? std::error_code() : LastWindowsError();
    }
    if (error || writeInPlace)
        DeleteFileW(temporary.c_str());
    return error;
}

} // namespace

namespace {

// Reads at most maxBytes of the file, from its start or from as far before its end.
std::error_code ReadPart(const fs::path& path, std::size_t maxBytes, bool fromEnd,
                         std::string& bytes) {
    // Looked at before opening, so that no device is opened at all: opening some has effects.
    if (const std::error_code notAFile = CheckNotADeviceName(path))
        return notAFile;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastWindowsError();
    if (const std::error_code notRegular = CheckFileAttributes(attributes))
        return notRegular;
    Handle file;
    if (const std::error_code error = OpenRegular(path, GENERIC_READ, OPEN_EXISTING, file))
        return error;
    if (fromEnd) {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.get(), &size))
            return LastWindowsError();
        if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
            LARGE_INTEGER start{};
            start.QuadPart = size.QuadPart - static_cast<LONGLONG>(maxBytes);
            if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN))
                return LastWindowsError();
        }
    }

    bytes.assign(maxBytes, '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        DWORD count = 0;
        if (!ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(maxBytes - filled),
                      &count, nullptr)) {
            bytes.clear();
            return LastWindowsError();
        }
        if (count == 0)
            break;
        filled += count;
    }
    bytes.resize(filled);
    return {};
}

} // namespace

std::error_code ReadFileHead(const fs::path& path, std::size_t maxBytes, std::string& bytes) {
    return ReadPart(path, maxBytes, false, bytes);
}

std::error_code ReadFileTail(const fs::path& path, std::size_t maxBytes, std::string& bytes) {
    return ReadPart(path, maxBytes, true, bytes);
}

std::error_code AppendToFile(const fs::path& path, const std::string& bytes) {
    if (const std::error_code notAFile = CheckNotADeviceName(path))
        return notAFile;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (const std::error_code notRegular = CheckFileAttributes(attributes))
            return notRegular;
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        return LastWindowsError();
    }
    // Append-only access: every write goes to the file's end as one, whoever else appends.
    Handle file;
    if (const std::error_code error = OpenRegular(
            path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE, OPEN_ALWAYS, file))
        return error;
    DWORD count = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
        return LastWindowsError();
    if (count != bytes.size())
        return std::make_error_code(std::errc::no_space_on_device);
    return file.Close();
}

std::error_code StoreFile(const fs::path& path, const std::string& bytes) {
    if (const std::error_code notAFile = CheckNotADeviceName(path))
        return notAFile;

    bool writeInPlace = false;
    Handle file;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            return LastWindowsError();
        const std::error_code error =
            Replace(path, bytes, FILE_ATTRIBUTE_NORMAL, file, writeInPlace);
        if (!writeInPlace)
            return error;
        return WriteInPlace(path, file, bytes);
    }

    if (const std::error_code notWritable = CheckWritableAttributes(attributes))
        return notWritable;
    // A file that may not be written is not replaced either, as truncating it would have failed.
    if (const std::error_code notWritable = OpenRegular(path, GENERIC_WRITE, OPEN_EXISTING, file))
        return notWritable;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information))
        return LastWindowsError();
    // Replacing a file with other hard links would part it from them, and replacing a link (a
    // reparse point) would put a file in its place: both are written where they are.
    // The attributes looked at first are the name's own, a link's and not its target's.
    const bool replaceable =
        information.nNumberOfLinks <= 1 && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (replaceable) {
        const DWORD kept = information.dwFileAttributes & kKeptAttributes;
        const std::error_code error =
            Replace(path, bytes, kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, file, writeInPlace);
        if (!writeInPlace)
            return error;
    }
    return WriteInPlace(path, file, bytes);
}
