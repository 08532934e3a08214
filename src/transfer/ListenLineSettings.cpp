#include "transfer/ListenLineSettings.h"

#include "transfer/SerialControl.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

namespace {

[[noreturn]] void Refuse(const std::string& text, const std::string& reason) {
    throw SerialError("Cannot listen with the line settings \"" + text + "\": " + reason);
}

// "a, b or c" when `last` is " or ", "a, b, c" when it is ", ".
std::string Listed(const std::vector<std::string>& items, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : ", ";
        text += items[i];
    }
    return text;
}

std::vector<std::string> Letters(bool withNames) {
    std::vector<std::string> items;
    for (const ListenParity& choice : kListenParities) {
        std::string item(1, choice.letter);
        if (withNames) {
            std::string name = choice.name;
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            item += " (" + name + ")";
        }
        items.push_back(item);
    }
    return items;
}

std::vector<std::string> DataBits() {
    std::vector<std::string> items;
    for (const int bits : kListenDataBitCounts)
        items.push_back(std::to_string(bits));
    return items;
}

std::vector<std::string> StopBits() {
    std::vector<std::string> items;
    for (const ListenStopBitCount& choice : kListenStopBitCounts)
        items.push_back(choice.text);
    return items;
}

std::string BaudRange() {
    return std::to_string(kListenBaudRates.front()) + " to " +
           std::to_string(kListenBaudRates.back());
}

} // namespace

LineSettings ParseListenLineSettings(const std::string& text) {
    const LineSettings settings = ParseLineSettings(text);
    if (settings.baudRate < kListenBaudRates.front() || settings.baudRate > kListenBaudRates.back())
        Refuse(text, "the baud rate must be from " + BaudRange() + ".");
    if (std::find(kListenDataBitCounts.begin(), kListenDataBitCounts.end(), settings.dataBits) ==
        kListenDataBitCounts.end())
        Refuse(text, "the data bits must be " + Listed(DataBits(), " or ") + ".");
    if (std::none_of(kListenParities.begin(), kListenParities.end(),
                     [&](const ListenParity& choice) { return choice.parity == settings.parity; }))
        Refuse(text, "the parity must be " + Listed(Letters(true), " or ") + ".");
    if (std::none_of(
            kListenStopBitCounts.begin(), kListenStopBitCounts.end(),
            [&](const ListenStopBitCount& choice) { return choice.stopBits == settings.stopBits; }))
        Refuse(text, "the stop bits must be " + Listed(StopBits(), " or ") + ".");
    return settings;
}

std::string ListenLineChoices() {
    return "baud (" + BaudRange() + "), parity (" + Listed(Letters(false), ", ") +
           "), data bits (" + Listed(DataBits(), ", ") + "), stop bits (" +
           Listed(StopBits(), ", ") + ")";
}
