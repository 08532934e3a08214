#include "NotAFile.h"

#include "coretext/CoreText.h"

#include <string>

namespace {

class NotAFileReasons : public std::error_category {
public:
    const char* name() const noexcept override { return "not a file"; }

    std::string message(int kind) const override {
        switch (static_cast<NotAFile>(kind)) {
        case NotAFile::Pipe:
            return PELORIN_NOOP("Files", "a pipe");
        case NotAFile::Socket:
            return PELORIN_NOOP("Files", "a socket");
        case NotAFile::Device:
            return PELORIN_NOOP("Files", "a device");
        }
        return PELORIN_NOOP("Files", "not a file");
    }
};

} // namespace

const std::error_category& NotAFileCategory() {
    static const NotAFileReasons category;
    return category;
}

std::error_code make_error_code(NotAFile kind) {
    return std::error_code(static_cast<int>(kind), NotAFileCategory());
}
