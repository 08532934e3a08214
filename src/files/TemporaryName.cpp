#include "TemporaryName.h"

#include <random>
#include <string>

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[pick(device)];
    std::filesystem::path temporary = name;
    temporary += suffix + ".tmp";
    return temporary;
}
