// Format files on POSIX systems: every system call that reads or stores one is here.
#include "FileStore.h"

#include "PosixFileChecks.h"
#include "TemporaryName.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Never waits for the other end of a pipe or a device, and never makes a terminal the program's.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::error_code LastError() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// Closes the file on every way out unless it was closed on purpose, for its error.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Takes the result of open(); errno stays as open left it.
    void Adopt(int fd) {
        const int openError = errno;
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
        errno = openError;
    }

    std::error_code Close() {
        const int fd = m_fd;
        m_fd = -1;
        return close(fd) != 0 ? LastError() : std::error_code();
    }

private:
    int m_fd;
};

// Opens path into file and checks that what opened is a regular file, also in case another
// program put something else under the name since it was looked at.
std::error_code OpenRegular(const fs::path& path, int flags, Descriptor& file) {
    errno = 0;
    file.Adopt(open(path.c_str(), flags | kOpenFlags, 0666));
    if (!file.isOpen())
        return LastError();
    struct stat status {};
    if (fstat(file.get(), &status) != 0)
        return LastError();
    return CheckRegularFile(status);
}

std::error_code WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return LastError();
        written += static_cast<std::size_t>(count);
    }
    return {};
}

// Writes the content, puts it on disk and closes the file; the first failure's reason wins.
std::error_code WriteSyncClose(Descriptor& file, const std::string& bytes) {
    std::error_code error = WriteAll(file.get(), bytes);
    if (!error && fsync(file.get()) != 0)
        error = LastError();
    const std::error_code closeError = file.Close();
    return error ? error : closeError;
}

// As a careful editor writes a file it cannot replace.
std::error_code WriteInPlace(Descriptor& file, const std::string& bytes) {
    if (ftruncate(file.get(), 0) != 0)
        return LastError();
    return WriteSyncClose(file, bytes);
}

// The folder takes no new name here, or not one this long, while the file itself may be written.
bool FolderRefusesTemporary(int error) {
    return error == EACCES || error == EPERM || error == ENAMETOOLONG;
}

// A new file that takes the replaced one's place must look the same to everyone.
bool TakeOverModeAndGroup(int fd, const struct stat& old) {
    struct stat created {};
    if (fstat(fd, &created) != 0 || fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    return created.st_gid == old.st_gid || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The rename is on disk only once the folder is; a failure here leaves the file saved all the
// same, so it is not reported.
void SyncFolder(const fs::path& name) {
    const fs::path folder = name.has_parent_path() ? name.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Builds the new content beside name and renames it over name once it is complete and on disk.
// Sets writeInPlace instead, with nothing changed, where the temporary file cannot be made or
// cannot take over the old file's mode and group.
std::error_code Replace(const fs::path& name, const std::string& bytes, const struct stat* old,
                        bool& writeInPlace) {
    writeInPlace = false;
    fs::path temporary;
    Descriptor file(-1);
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file.isOpen(); ++attempt) {
        temporary = TemporaryNameBeside(name);
        errno = 0;
        file.Adopt(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666));
        if (!file.isOpen() && errno != EEXIST) {
            writeInPlace = FolderRefusesTemporary(errno);
            return writeInPlace ? std::error_code() : LastError();
        }
    }
    if (!file.isOpen())
        return LastError();

    if (old != nullptr && !TakeOverModeAndGroup(file.get(), *old)) {
        unlink(temporary.c_str());
        writeInPlace = true;
        return {};
    }
    std::error_code error = WriteSyncClose(file, bytes);
    if (!error && rename(temporary.c_str(), name.c_str()) != 0)
        error = LastError();
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    SyncFolder(name);
    return {};
}

} // namespace

namespace {

// Reads at most maxBytes of the file, from its start or from as far before its end.
std::error_code ReadPart(const fs::path& path, std::size_t maxBytes, bool fromEnd,
                         std::string& bytes) {
    // Looked at before opening, so that no device is opened at all: opening some has effects.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return LastError();
    if (const std::error_code notRegular = CheckRegularFile(status))
        return notRegular;
    Descriptor file(-1);
    if (const std::error_code error = OpenRegular(path, O_RDONLY, file))
        return error;
    if (fromEnd) {
        struct stat opened {};
        if (fstat(file.get(), &opened) != 0)
            return LastError();
        const auto size = static_cast<std::uint64_t>(opened.st_size);
        if (size > maxBytes && lseek(file.get(), static_cast<off_t>(size - maxBytes), SEEK_SET) < 0)
            return LastError();
    }

    bytes.assign(maxBytes, '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        errno = 0;
        const ssize_t count = read(file.get(), bytes.data() + filled, maxBytes - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            bytes.clear();
            return LastError();
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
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
    // As for reading: a device or pipe under the name is refused before it is opened.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (const std::error_code notRegular = CheckRegularFile(status))
            return notRegular;
    } else if (errno != ENOENT) {
        return LastError();
    }
    Descriptor file(-1);
    if (const std::error_code error = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, file))
        return error;
    ssize_t count = -1;
    do {
        errno = 0;
        count = write(file.get(), bytes.data(), bytes.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        return LastError();
    if (static_cast<std::size_t>(count) != bytes.size())
        return std::make_error_code(std::errc::no_space_on_device);
    return file.Close();
}

std::error_code StoreFile(const fs::path& path, const std::string& bytes) {
    fs::path name;
    if (const std::error_code error = FollowLinks(path, name))
        return error;

    bool writeInPlace = false;
    Descriptor file(-1);
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return LastError();
        const std::error_code error = Replace(name, bytes, nullptr, writeInPlace);
        if (!writeInPlace)
            return error;
        if (const std::error_code notCreated = OpenRegular(name, O_WRONLY | O_CREAT, file))
            return notCreated;
        return WriteInPlace(file, bytes);
    }

    if (const std::error_code notRegular = CheckRegularFile(status))
        return notRegular;
    if (const std::error_code readOnly = CheckWritableFile(status))
        return readOnly;
    // A file that may not be written is not replaced either, as truncating it would have failed.
    if (const std::error_code notWritable = OpenRegular(name, O_WRONLY, file))
        return notWritable;
    if (RenameKeepsOwnerAndLinks(status)) {
        const std::error_code error = Replace(name, bytes, &status, writeInPlace);
        if (!writeInPlace)
            return error;
    }
    return WriteInPlace(file, bytes);
}
