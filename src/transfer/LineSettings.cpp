#include "transfer/LineSettings.h"

#include "transfer/SerialControl.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// The parities' letters, in the order of LineSettings::Parity.
constexpr char kParityLetters[] = "neoms";

std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool AllDigits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

[[noreturn]] void Fail(const std::string& text, CoreText reason) {
    throw SerialError(
        CoreText(PELORIN_TEXT("LineSettings", "Invalid line settings \"%1\": %2 Expected "
                                              "baud,parity,data,stop such as \"19200,n,8,1\"."),
                 {Literal(text), std::move(reason)}));
}

// A reason that names the value it refuses.
CoreText Naming(TextSource reason, const std::string& value) {
    return CoreText(reason, {Literal(value)});
}

} // namespace

double LineSettings::CharactersPerSecond() const {
    double bits = 1.0 + dataBits + (parity == Parity::None ? 0.0 : 1.0);
    switch (stopBits) {
    case StopBits::One:
        bits += 1.0;
        break;
    case StopBits::OneAndHalf:
        bits += 1.5;
        break;
    case StopBits::Two:
        bits += 2.0;
        break;
    }
    return baudRate / bits;
}

LineSettings ParseLineSettings(const std::string& text) {
    const std::vector<std::string> fields = SplitFields(text);
    if (fields.size() != 4)
        Fail(text, PELORIN_TEXT("LineSettings", "four values separated by commas are needed."));

    LineSettings settings;

    const std::string& baud = fields[0];
    // Ten digits would already pass what an int holds; no serial line is that fast anyway.
    if (!AllDigits(baud) || baud.size() > 9 || std::stol(baud) == 0)
        Fail(text, Naming(PELORIN_TEXT("LineSettings",
                                       "the baud rate \"%1\" is not a positive whole number."),
                          baud));
    settings.baudRate = std::stoi(baud);

    const std::string& parity = fields[1];
    const char p = parity.size() == 1
                       ? static_cast<char>(std::tolower(static_cast<unsigned char>(parity[0])))
                       : '\0';
    const char* const letter = p != '\0' ? std::strchr(kParityLetters, p) : nullptr;
    if (letter == nullptr)
        Fail(text,
             Naming(PELORIN_TEXT("LineSettings", "the parity \"%1\" is not one of n, e, o, m, s."),
                    parity));
    settings.parity = static_cast<LineSettings::Parity>(letter - kParityLetters);

    const std::string& data = fields[2];
    if (data.size() != 1 || data[0] < '5' || data[0] > '8')
        Fail(text,
             Naming(PELORIN_TEXT("LineSettings", "the data bits \"%1\" are not 5, 6, 7 or 8."),
                    data));
    settings.dataBits = data[0] - '0';

    const std::string& stop = fields[3];
    if (stop == "1")
        settings.stopBits = LineSettings::StopBits::One;
    else if (stop == "1.5")
        settings.stopBits = LineSettings::StopBits::OneAndHalf;
    else if (stop == "2")
        settings.stopBits = LineSettings::StopBits::Two;
    else
        Fail(text, Naming(PELORIN_TEXT("LineSettings", "the stop bits \"%1\" are not 1, 1.5 or 2."),
                          stop));

    return settings;
}

std::string LineSettingsText(const LineSettings& settings) {
    const char* stop = settings.stopBits == LineSettings::StopBits::One          ? "1"
                       : settings.stopBits == LineSettings::StopBits::OneAndHalf ? "1.5"
                                                                                 : "2";
    return std::to_string(settings.baudRate) + ',' +
           kParityLetters[static_cast<int>(settings.parity)] + ',' +
           std::to_string(settings.dataBits) + ',' + stop;
}
