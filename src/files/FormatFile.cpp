#include "FormatFile.h"

#include "FileStore.h"

#include <string_view>

namespace fs = std::filesystem;

namespace {

// 255 characters take at most two bytes each, and the LF that decides whether a final CR
// belongs to a pair lies within those bytes too.
constexpr std::size_t kMaxBytesRead = 2 * kFormatFileMaxCharacters;

// Files are written as bytes on every system, so the text-mode layout is produced here: LF as
// CR LF.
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

} // namespace

FormatFileText ReadFormatFile(const fs::path& path) {
    FormatFileText result;
    if (path.empty()) {
        result.error = std::make_error_code(std::errc::no_such_file_or_directory);
        return result;
    }
    std::string bytes;
    // A text cut short by a read error is not offered.
    result.error = ReadFileHead(path, kMaxBytesRead, bytes);
    if (!result.error)
        result.text = TextFromStored(bytes);
    return result;
}

std::error_code WriteFormatFile(const fs::path& path, const FormatMessage& message) {
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    return StoreFile(path, StoredBytes(message));
}
