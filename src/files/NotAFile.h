#pragma once

#include <system_error>

// A name that exists but holds no file content. Opening or saving it is refused before anything
// could wait on the other end; the message reads "NAME is <kind>, not a file".
enum class NotAFile { Pipe = 1, Socket, Device };

// The category of these reasons; its message for each is the kind, "a pipe" for instance, in
// English and marked for translation (context "Files").
const std::error_category& NotAFileCategory();

std::error_code make_error_code(NotAFile kind);

namespace std {
template <> struct is_error_code_enum<NotAFile> : true_type {};
} // namespace std
