#include "FieldTable.h"

namespace {

using F = FormatFields;
using G = FieldGroup;
using E = FieldEntry;

constexpr FieldRow Text(G group, const char* label, int control, int maxChars, E entry,
                        const char* defaultText, std::string F::*member) {
    return {group, label, control, maxChars, entry, defaultText, 0, member, nullptr};
}

constexpr FieldRow Flag(G group, const char* label, int control, std::int32_t defaultFlag,
                        std::int32_t F::*member) {
    return {group, label, control, 0, E::Flag, nullptr, defaultFlag, nullptr, member};
}

} // namespace

const std::array<FieldRow, kFieldCount> kFieldTable = {{
    Text(G::Motion, "Index", 1003, 2, E::Digits, "4", &F::motionIndex),
    Text(G::Motion, "Length", 1026, 1, E::Digits, "1", &F::motionLength),
    Text(G::Motion, "Flag On", 1027, 6, E::Any, "77", &F::motionFlagOn),
    Text(G::Motion, "Flag Off", 1028, 6, E::Any, "32", &F::motionFlagOff),
    Text(G::Polarity, "Index", 1034, 2, E::Digits, "0", &F::polarityIndex),
    Text(G::Polarity, "Length", 1035, 1, E::Digits, "0", &F::polarityLength),
    Text(G::Polarity, "Negative", 1036, 6, E::Any, "0", &F::polarityNegative),
    Text(G::Polarity, "Positive", 1037, 6, E::Any, "0", &F::polarityPositive),
    Text(G::Overcap, "Index", 1038, 2, E::Digits, "1", &F::overcapIndex),
    Text(G::Overcap, "Length", 1039, 1, E::Digits, "1", &F::overcapLength),
    Text(G::Overcap, "Flag On", 1040, 6, E::Any, "79", &F::overcapFlagOn),
    Text(G::Overcap, "Flag Off", 1041, 6, E::Any, "0", &F::overcapFlagOff),
    Text(G::CenterZero, "Index", 1042, 2, E::Digits, "1", &F::centerZeroIndex),
    Text(G::CenterZero, "Length", 1043, 1, E::Digits, "1", &F::centerZeroLength),
    Text(G::CenterZero, "Flag On", 1044, 6, E::Any, "90", &F::centerZeroFlagOn),
    Text(G::CenterZero, "Flag Off", 1045, 6, E::Any, "0", &F::centerZeroFlagOff),
    Text(G::Weight, "Index", 1004, 2, E::Digits, "6", &F::weightIndex),
    Text(G::Weight, "Length", 1055, 2, E::Digits, "10", &F::weightLength),
    Text(G::Weight, "Dp", 1056, 6, E::Any, "69", &F::weightDp),
    Text(G::Weight, "Sign", 1057, 6, E::Any, "69", &F::weightSign),
    Text(G::Mode, "Index", 1029, 2, E::Digits, "3", &F::modeIndex),
    Text(G::Mode, "Length", 1030, 6, E::Digits, "1", &F::modeLength),
    Text(G::Mode, "Gross", 1031, 6, E::Any, "71", &F::modeGross),
    Text(G::Mode, "Net", 1032, 6, E::Any, "78", &F::modeNet),
    Text(G::Mode, "Tare", 1033, 6, E::Any, "84", &F::modeTare),
    Flag(G::Mode, "NoCase", 1009, 1, &F::noCase),
    Text(G::Units, "Index", 1046, 2, E::Digits, "16", &F::unitsIndex),
    Text(G::Units, "Length", 1047, 1, E::Digits, "3", &F::unitsLength),
    Text(G::Units, "lb", 1048, 9, E::Any, "lb ", &F::unitsLb),
    Text(G::Units, "kg", 1049, 9, E::Any, "kg ", &F::unitsKg),
    Text(G::Units, "ton", 1050, 9, E::Any, "t  ", &F::unitsTon),
    Text(G::Units, "t", 1051, 9, E::Any, "ton", &F::unitsT),
    Text(G::Units, "oz", 1052, 9, E::Any, "oz ", &F::unitsOz),
    Text(G::Units, "gm", 1053, 9, E::Any, "g  ", &F::unitsGm),
    Text(G::Units, "None", 1054, 9, E::Any, "   ", &F::unitsNone),
    Text(G::None, "Total length", 1006, 2, E::Any, "20", &F::totalLength),
    Text(G::None, "Start marker", 1007, 6, E::Any, "10", &F::startMarker),
    Text(G::None, "Stop marker", 1008, 6, E::Any, "13", &F::stopMarker),
    Flag(G::None, "Suppress\rLeading Zeros", 1005, 0, &F::suppressLeadingZeros),
}};

const char* GroupCaption(FieldGroup group) {
    switch (group) {
    case G::Motion:
        return "Motion";
    case G::Polarity:
        return "Polarity";
    case G::Overcap:
        return "Overcap";
    case G::CenterZero:
        return "CenterZero";
    case G::Weight:
        return "Weight";
    case G::Mode:
        return "Mode";
    case G::Units:
        return "Units";
    case G::None:
        return "";
    }
    return "";
}
