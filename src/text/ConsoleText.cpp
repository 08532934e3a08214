#include "ConsoleText.h"

#include <cerrno>

bool WriteText(std::FILE* stream, std::string_view utf8) {
    errno = 0;
    const bool written =
        std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() && std::fflush(stream) == 0;
    if (!written && errno == 0)
        errno = EIO;
    return written;
}
