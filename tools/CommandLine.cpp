#include "CommandLine.h"

#include "PelorinVersion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool ParseNumberArgument(const std::string& text, long max, long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value <= max;
}

namespace {

// Writes the text on standard output and makes sure it got there.
int WriteAnswer(const char* program, const std::string& text) {
    errno = 0;
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written && !std::ferror(stdout))
        return 0;
    const int reason = errno;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                 reason != 0 ? std::strerror(reason) : "the system gave no reason");
    return 1;
}

} // namespace

std::optional<int> AnswerHelpOrError(const char* program, const std::string& error, bool showHelp,
                                     bool showVersion, const char* help) {
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), help);
        return 2;
    }
    if (showHelp)
        return WriteAnswer(program, help);
    if (showVersion)
        return WriteAnswer(program, std::string(program) + " " + PELORIN_VERSION + "\n");
    return std::nullopt;
}
