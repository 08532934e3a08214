#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

bool ParseNumberArgument(const std::string& text, long max, long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value <= max;
}

std::optional<int> AnswerHelpOrError(const std::string& error, bool showHelp, const char* help) {
    if (!error.empty()) {
        std::cerr << error << "\n\n" << help;
        return 2;
    }
    if (showHelp) {
        std::cout << help;
        return 0;
    }
    return std::nullopt;
}
