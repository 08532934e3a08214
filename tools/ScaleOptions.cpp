#include "ScaleOptions.h"

const char* const kScaleHelp =
    "Usage: pelorin-virtual-scale [options]\n"
    "\n"
    "Acts as a weighing instrument that sends its reading continuously, on a new\n"
    "pseudo-terminal, so that listening to an instrument's serial port can be tried\n"
    "without the hardware. Open the device path it prints, with any line settings.\n"
    "Each frame is the standard 20-character one: LF, status, range, mode, motion, a\n"
    "reserved space, the weight in ten characters, the unit in three, CR. The weight\n"
    "rests, then moves to another value with the motion flag on. A reader may close\n"
    "the port and open it again. Ctrl+C ends it.\n"
    "\n"
    "Options:\n"
    "  --rate N             send N frames a second, 1 to 1000 (default 10); frames follow\n"
    "                       each other without a gap when the baud rate allows no more\n"
    "  --baud N             take the wire time of N baud for every character, 10 bits a\n"
    "                       character, 300 to 4000000 (default 9600)\n"
    "  --mode G|N|T         gross, net or tare (default G)\n"
    "  --unit TEXT          the unit, 1 to 3 characters: lb, kg, t, ton, oz, g, ...\n"
    "                       (default kg)\n"
    "  --status O|Z|blank   over capacity, centre of zero, or neither (default blank)\n"
    "  --noise              send a few bytes of line noise between frames\n"
    "  --garble             send what a reader at the baud rate receives from an instrument\n"
    "                       sending at twice that rate\n"
    "  --session            play a technician's minute over and over, to learn a format\n"
    "                       from: empty, a load on in motion, settled, Tare, the load off\n"
    "                       (negative net), units switched to lb and back, one overload;\n"
    "                       --mode, --unit and --status are the session's own then\n"
    "  --version            show the program's version\n"
    "  --help               show this text\n";

namespace {

bool UnitText(const std::string& text) {
    if (text.empty() || text.size() > 3)
        return false;
    for (const char c : text)
        if (c < '!' || c > '~')
            return false;
    return true;
}

} // namespace

ParsedScaleOptions ParseScaleOptions(const std::vector<std::string>& arguments) {
    ParsedScaleOptions parsed;
    ScaleOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : std::string();
        auto refuse = [&](const std::string& why) {
            parsed.error = why;
            return parsed;
        };
        if (ReadCommonOption(a, parsed))
            continue;
        if (a == "--noise") {
            o.noise = true;
        } else if (a == "--garble") {
            o.garble = true;
        } else if (a == "--session") {
            o.session = true;
        } else if (a == "--rate") {
            if (!hasValue || !ParseNumberArgument(value, 1000, o.rate) || o.rate < 1)
                return refuse("--rate needs a number of frames a second from 1 to 1000");
            ++i;
        } else if (a == "--baud") {
            if (!hasValue || !ParseNumberArgument(value, 4'000'000, o.baud) || o.baud < 300)
                return refuse("--baud needs a baud rate from 300 to 4000000");
            ++i;
        } else if (a == "--mode") {
            if (value != "G" && value != "N" && value != "T")
                return refuse("--mode needs G (gross), N (net) or T (tare)");
            o.mode = value[0];
            ++i;
        } else if (a == "--unit") {
            if (!UnitText(value))
                return refuse("--unit needs 1 to 3 visible characters, such as lb or kg");
            o.unit = value;
            ++i;
        } else if (a == "--status") {
            if (value != "O" && value != "Z" && value != "blank")
                return refuse("--status needs O (over capacity), Z (centre of zero) or blank");
            o.status = value == "blank" ? ' ' : value[0];
            ++i;
        } else {
            return refuse("Unknown option: " + a);
        }
    }
    return parsed;
}
