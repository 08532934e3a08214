#include "UnitsField.h"

#include <cctype>
#include <utility>

namespace {

// The names a unit text may have, trimmed and in lower case, and the box each goes to. The "ton"
// and "t" boxes pair as the built-in format pairs them: "t  " in the box labelled "ton", "ton" in
// the one labelled "t".
const std::pair<const char*, std::string FormatFields::*> kUnitNames[] = {
    {"lb", &FormatFields::unitsLb}, {"lbs", &FormatFields::unitsLb}, {"kg", &FormatFields::unitsKg},
    {"t", &FormatFields::unitsTon}, {"ton", &FormatFields::unitsT},  {"oz", &FormatFields::unitsOz},
    {"g", &FormatFields::unitsGm},  {"gm", &FormatFields::unitsGm},
};

// How far from the weight the unit may begin, and how long it may be (a unit box holds 9).
constexpr int kMostGap = 3;
constexpr int kLongestUnit = 9;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Every frame with a number names a unit there, and some frame has a letter at its first position.
bool Valid(const std::vector<std::string>& frames, const WeightField& weight, int first, int last) {
    bool any = false;
    bool opens = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!weight.values[i])
            continue;
        any = true;
        const std::string text = frames[i].substr(static_cast<std::size_t>(first),
                                                  static_cast<std::size_t>(last - first + 1));
        if (!UnitBoxOf(text))
            return false;
        opens = opens || text.front() != ' ';
    }
    return any && opens;
}

} // namespace

std::string FormatFields::*UnitBoxOf(const std::string& text) {
    std::string name = Trimmed(text);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return nullptr;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [known, box] : kUnitNames)
        if (name == known)
            return box;
    return nullptr;
}

UnitsField FindUnitsField(const std::vector<std::string>& frames, const std::vector<bool>& free,
                          const WeightField& weight) {
    UnitsField field;
    if (!weight.found)
        return field;
    const int length = static_cast<int>(free.size());
    const auto freeRun = [&](int first, int last) {
        for (int p = first; p <= last; ++p)
            if (p < 0 || p >= length || !free[static_cast<std::size_t>(p)])
                return false;
        return true;
    };
    // After the weight first, then before it.
    for (int gap = 1; gap <= kMostGap && !field.found; ++gap) {
        const int first = weight.last + gap;
        for (int last = first; last < first + kLongestUnit; ++last)
            if (freeRun(weight.last + 1, last) && Valid(frames, weight, first, last))
                field = {true, first, last, {}, false};
    }
    for (int gap = 1; gap <= kMostGap && !field.found; ++gap) {
        const int last = weight.first - gap;
        for (int first = last; first > last - kLongestUnit; --first)
            if (freeRun(first, weight.first - 1) && Valid(frames, weight, first, last))
                field = {true, first, last, {}, false};
    }
    if (!field.found)
        return field;
    bool leading = false;
    bool trailing = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!weight.values[i])
            continue;
        const std::string text =
            frames[i].substr(static_cast<std::size_t>(field.first),
                             static_cast<std::size_t>(field.last - field.first + 1));
        ++field.texts[text];
        leading = leading || text.front() == ' ';
        trailing = trailing || text.back() == ' ';
    }
    field.rightAligned = leading && !trailing;
    return field;
}
