#include "DisplayOptions.h"

const char* const kDisplayHelp =
    "Usage: mv481-virtual-display [options]\n"
    "\n"
    "Acts as an MV481 display on a new pseudo-terminal, so that Pelorin can upload a format\n"
    "without the hardware. Type the device path it prints into the port entry of the\n"
    "Send Format dialog and press Start. Each format received is printed value by value;\n"
    "the display then waits for the next upload. Ctrl+C ends it.\n"
    "\n"
    "Options:\n"
    "  --pace               take the wire time of 19200 baud (about 0.52 ms a character)\n"
    "                       for every character, in both directions\n"
    "  --reply-delay MS     wait MS milliseconds before each answer (\"Ready\", \"~\", \"Done\")\n"
    "  --split-ready        send \"Ready\" in two writes, 50 ms apart\n"
    "  --noise              send bytes without any marker just before \"Ready\"\n"
    "  --star               answer every wake code with \"*\" and never start an upload\n"
    "                       (the other answers do not apply then)\n"
    "  --version            show the program's version\n"
    "  --help               show this text\n";

ParsedDisplayOptions ParseDisplayOptions(const std::vector<std::string>& arguments) {
    ParsedDisplayOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (ReadCommonOption(a, parsed))
            continue;
        if (a == "--pace") {
            parsed.options.paced = true;
        } else if (a == "--split-ready") {
            parsed.options.script.splitReady = true;
        } else if (a == "--noise") {
            parsed.options.script.noiseBeforeReady = true;
        } else if (a == "--star") {
            parsed.options.script.answerStar = true;
        } else if (a == "--reply-delay") {
            long ms = 0;
            if (i + 1 >= arguments.size() || !ParseNumberArgument(arguments[i + 1], 60'000, ms)) {
                parsed.error = "--reply-delay needs a number of milliseconds from 0 to 60000";
                return parsed;
            }
            parsed.options.replyDelay = std::chrono::milliseconds(ms);
            ++i;
        } else {
            parsed.error = "Unknown option: " + a;
            return parsed;
        }
    }
    return parsed;
}
