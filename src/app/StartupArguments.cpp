#include "StartupArguments.h"

#include "PelorinVersion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

const char* const kStartupUsage =
    "Usage: pelorin [FILE]\n"
    "\n"
    "Opens the MV481 Smart Configuration window with the built-in default format or,\n"
    "given FILE, with the format in that file (an .mv4 file), read as File, Open reads it.\n"
    "pelorin-cli does the same work from a terminal.\n"
    "\n"
    "Options:\n"
    "  --version  show the program's version\n"
    "  --help     show this text\n";

namespace {

constexpr char kProgram[] = "pelorin";

StartupRequest Refuse(std::string error) {
    StartupRequest request;
    request.action = StartupRequest::Action::Refuse;
    request.error = std::move(error);
    return request;
}

int WriteAnswer(const std::string& text) {
    errno = 0;
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written && !std::ferror(stdout))
        return 0;
    const int reason = errno;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", kProgram,
                 reason != 0 ? std::strerror(reason) : "the system gave no reason");
    return 1;
}

} // namespace

StartupRequest ReadStartupArguments(const std::vector<std::string>& arguments) {
    StartupRequest request;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option && (argument == "--help" || argument == "-h")) {
            request.action = StartupRequest::Action::ShowHelp;
        } else if (option && (argument == "--version" || argument == "-v")) {
            if (request.action != StartupRequest::Action::ShowHelp)
                request.action = StartupRequest::Action::ShowVersion;
        } else if (option) {
            return Refuse("unknown option " + argument);
        } else if (argument.empty()) {
            return Refuse("an empty file name");
        } else if (!request.path.empty()) {
            return Refuse("one file at a time: " + request.path + " and " + argument);
        } else {
            request.path = argument;
        }
    }
    if (request.action != StartupRequest::Action::RunWindow)
        request.path.clear();
    return request;
}

int AnswerStartupRequest(const StartupRequest& request) {
    switch (request.action) {
    case StartupRequest::Action::RunWindow:
        return -1;
    case StartupRequest::Action::ShowHelp:
        return WriteAnswer(kStartupUsage);
    case StartupRequest::Action::ShowVersion:
        return WriteAnswer(std::string(kProgram) + " " + PELORIN_VERSION + "\n");
    case StartupRequest::Action::Refuse:
        break;
    }
    std::fprintf(stderr, "%s: %s\nTry \"%s --help\".\n", kProgram, request.error.c_str(), kProgram);
    return 2;
}
