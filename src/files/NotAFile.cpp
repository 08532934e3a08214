#include "NotAFile.h"

#include <string>

namespace {

class NotAFileReasons : public std::error_category {
public:
    const char* name() const noexcept override { return "not a file"; }

    std::string message(int kind) const override {
        switch (static_cast<NotAFile>(kind)) {
        case NotAFile::Pipe:
            return "a pipe";
        case NotAFile::Socket:
            return "a socket";
        case NotAFile::Device:
            return "a device";
        }
        return "not a file";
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
