#pragma once

#include <filesystem>

// Tries for a free temporary name before giving up; a clash needs another save of the same file
// at the same moment.
constexpr int kTemporaryNameAttempts = 16;

// A fresh name in the same folder as name, for the new content that is renamed over it once
// complete: the name itself, a dot, six random letters or digits and ".tmp".
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& name);
