#include "PosixFileChecks.h"

#include "FileReason.h"
#include "NotAFile.h"

#include <cerrno>
#include <climits>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one path before it gives ELOOP.
constexpr int kMaxLinksFollowed = 40;

std::error_code SystemError(int error) {
    return std::error_code(error, std::generic_category());
}

} // namespace

std::error_code CheckRegularFile(const struct stat& status) {
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return SystemError(EISDIR);
    if (S_ISFIFO(status.st_mode))
        return NotAFile::Pipe;
    if (S_ISSOCK(status.st_mode))
        return NotAFile::Socket;
    return NotAFile::Device; // character and block devices, the only kinds left
}

std::error_code CheckWritableFile(const struct stat& status) {
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return SystemError(EACCES);
    return {};
}

std::error_code FollowLinks(const fs::path& path, fs::path& name) {
    name = path;
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0)
            return errno == ENOENT ? std::error_code() : SystemError(errno);
        if (!S_ISLNK(status.st_mode))
            return {};
        if (followed == kMaxLinksFollowed)
            return SystemError(ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(name.c_str(), target.data(), target.size());
        if (length < 0)
            return SystemError(errno);
        if (static_cast<std::size_t>(length) == target.size())
            return SystemError(ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        // A relative link is read from the folder that holds it.
        const fs::path next(target);
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
}

bool RenameKeepsOwnerAndLinks(const struct stat& target) {
    return target.st_nlink <= 1 && target.st_uid == geteuid();
}

std::string SystemFileReason(const std::error_code& error) {
    return error.message();
}
