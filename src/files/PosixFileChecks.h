#pragma once

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

// What a save or an open checks about a name before and after opening it.

// Passes a regular file; a folder gives EISDIR, anything else its NotAFile reason.
std::error_code CheckRegularFile(const struct stat& status);

// Passes a file that someone may write. One with no write permission bit at all gives EACCES, as
// opening it would for any user but the superuser, who is refused it too: a read-only file stays.
std::error_code CheckWritableFile(const struct stat& status);

// The name that a write through path reaches: symbolic links followed to the end of the chain,
// also when the last one names nothing yet. A loop gives ELOOP and changes nothing.
std::error_code FollowLinks(const std::filesystem::path& path, std::filesystem::path& name);

// Renaming a new file over this one keeps everything but the content only when no other hard
// link shares it and it belongs to the user who saves.
bool RenameKeepsOwnerAndLinks(const struct stat& target);
