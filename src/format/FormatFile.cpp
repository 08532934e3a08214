#include "FormatFile.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>

#include <unistd.h> // fsync: the new content must be on disk before it takes the old file's name

namespace fs = std::filesystem;

namespace {

// 255 characters take at most two bytes each, and the LF that decides whether a final CR
// belongs to a pair lies within those bytes too.
constexpr std::size_t kMaxBytesRead = 2 * kFormatFileMaxCharacters;

// Tries for a free temporary name before giving up; a clash needs another save of the same file
// at the same moment.
constexpr int kTemporaryNameAttempts = 16;

std::error_code LastError() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// Linux streams have no text mode, so the Windows layout is produced here: LF as CR LF.
std::string StoredBytes(const FormatMessage& message) {
    std::string bytes;
    bytes.reserve(message.size() + 8);
    for (char c : message) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// The text-mode reading of stored bytes: CR LF as LF, a lone CR kept, cut at 255 characters or
// at a NUL.
std::string TextFromStored(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && text.size() < kFormatFileMaxCharacters; ++i) {
        char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            c = '\n';
            ++i;
        }
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

// Writes all bytes and closes the file; the first failure's reason wins.
std::error_code WriteAndClose(std::FILE* file, const std::string& bytes, bool syncToDisk) {
    std::error_code error;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        error = LastError();
    else if (syncToDisk && fsync(fileno(file)) != 0)
        error = LastError();
    errno = 0;
    if (std::fclose(file) != 0 && !error)
        error = LastError();
    return error;
}

std::string RandomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[pick(device)];
    return suffix;
}

// An existing file that may not be written is not replaced either, as truncating it in place
// would have failed. Opening for appending checks that without touching the content.
std::error_code CheckWritable(const fs::path& target) {
    errno = 0;
    std::FILE* file = std::fopen(target.c_str(), "ab");
    if (file == nullptr)
        return LastError();
    std::fclose(file);
    return {};
}

std::error_code WriteInPlace(const fs::path& target, const std::string& bytes) {
    errno = 0;
    std::FILE* file = std::fopen(target.c_str(), "wb");
    if (file == nullptr)
        return LastError();
    return WriteAndClose(file, bytes, false);
}

// Builds the new content beside the target and renames it over the target once complete.
std::error_code Replace(const fs::path& target, const std::string& bytes,
                        std::optional<fs::perms> keepPermissions) {
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && file == nullptr; ++attempt) {
        temporary = target;
        temporary += "." + RandomSuffix() + ".tmp";
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        if (file == nullptr && errno != EEXIST)
            return LastError();
    }
    if (file == nullptr)
        return LastError();

    std::error_code ignored;
    if (keepPermissions)
        fs::permissions(temporary, *keepPermissions, ignored); // as truncating in place would

    std::error_code error = WriteAndClose(file, bytes, true);
    if (!error)
        fs::rename(temporary, target, error);
    if (error)
        fs::remove(temporary, ignored);
    return error;
}

} // namespace

FormatFileText ReadFormatFile(const fs::path& path) {
    FormatFileText result;
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.error =
            path.empty() ? std::make_error_code(std::errc::no_such_file_or_directory) : LastError();
        return result;
    }
    std::string bytes(kMaxBytesRead, '\0');
    errno = 0;
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    // A folder opens on Linux and fails here; a text cut short by a read error is not offered.
    if (std::ferror(file))
        result.error = LastError();
    std::fclose(file);
    if (!result.error)
        result.text = TextFromStored(bytes);
    return result;
}

std::error_code WriteFormatFile(const fs::path& path, const FormatMessage& message) {
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    const std::string bytes = StoredBytes(message);

    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (!fs::exists(status))
        return Replace(path, bytes, std::nullopt);

    // Through a link the linked file is replaced, as truncating in place would, and the link stays.
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (error)
        return error;
    // A device or pipe has no content to lose and cannot be renamed over: it is written directly.
    if (!fs::is_regular_file(status) && !fs::is_directory(status))
        return WriteInPlace(target, bytes);
    if (fs::is_regular_file(status)) {
        if (std::error_code notWritable = CheckWritable(target))
            return notWritable;
    }
    return Replace(target, bytes, status.permissions());
}
