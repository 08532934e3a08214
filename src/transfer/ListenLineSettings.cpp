#include "transfer/ListenLineSettings.h"

#include "transfer/SerialControl.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

[[noreturn]] void Refuse(const std::string& text, TextSource reason, CoreText choices) {
    throw SerialError(CoreText(
        PELORIN_TEXT("ListenLineSettings", "Cannot listen with the line settings \"%1\": %2"),
        {Literal(text), CoreText(reason, {std::move(choices)})}));
}

// "a, b or c" when the last is joined by "or", "a, b, c" when it is not.
enum class Last { Or, Comma };
CoreText Listed(std::vector<CoreText> items, Last last) {
    CoreText text = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (i + 1 == items.size() && last == Last::Or)
            text = CoreText(PELORIN_TEXT("ListenLineSettings", "%1 or %2"), {text, items[i]});
        else
            text = CoreText::Joined("%1, %2", {text, items[i]});
    }
    return text;
}

std::vector<CoreText> Letters(bool withNames) {
    std::vector<CoreText> items;
    for (const ListenParity& choice : kListenParities) {
        CoreText letter = Literal(std::string(1, choice.letter));
        items.push_back(withNames ? CoreText::Joined("%1 (%2)", {letter, CoreText(choice.word)})
                                  : letter);
    }
    return items;
}

std::vector<CoreText> DataBits() {
    std::vector<CoreText> items;
    for (const int bits : kListenDataBitCounts)
        items.push_back(Literal(std::to_string(bits)));
    return items;
}

std::vector<CoreText> StopBits() {
    std::vector<CoreText> items;
    for (const ListenStopBitCount& choice : kListenStopBitCounts)
        items.push_back(Literal(choice.text));
    return items;
}

CoreText BaudRange() {
    return CoreText(PELORIN_TEXT("ListenLineSettings", "%1 to %2"),
                    {Literal(std::to_string(kListenBaudRates.front())),
                     Literal(std::to_string(kListenBaudRates.back()))});
}

} // namespace

LineSettings ParseListenLineSettings(const std::string& text) {
    const LineSettings settings = ParseLineSettings(text);
    if (settings.baudRate < kListenBaudRates.front() || settings.baudRate > kListenBaudRates.back())
        Refuse(text, PELORIN_TEXT("ListenLineSettings", "the baud rate must be from %1."),
               BaudRange());
    if (std::find(kListenDataBitCounts.begin(), kListenDataBitCounts.end(), settings.dataBits) ==
        kListenDataBitCounts.end())
        Refuse(text, PELORIN_TEXT("ListenLineSettings", "the data bits must be %1."),
               Listed(DataBits(), Last::Or));
    if (std::none_of(kListenParities.begin(), kListenParities.end(),
                     [&](const ListenParity& choice) { return choice.parity == settings.parity; }))
        Refuse(text, PELORIN_TEXT("ListenLineSettings", "the parity must be %1."),
               Listed(Letters(true), Last::Or));
    if (std::none_of(
            kListenStopBitCounts.begin(), kListenStopBitCounts.end(),
            [&](const ListenStopBitCount& choice) { return choice.stopBits == settings.stopBits; }))
        Refuse(text, PELORIN_TEXT("ListenLineSettings", "the stop bits must be %1."),
               Listed(StopBits(), Last::Or));
    return settings;
}

CoreText ListenLineChoices() {
    return CoreText(PELORIN_TEXT("ListenLineSettings",
                                 "baud (%1), parity (%2), data bits (%3), stop bits (%4)"),
                    {BaudRange(), Listed(Letters(false), Last::Comma),
                     Listed(DataBits(), Last::Comma), Listed(StopBits(), Last::Comma)});
}
