#include "MainWindowLayout.h"

namespace {

using G = FieldGroup;
using K = ControlKind;

constexpr LayoutItem Group(G group, int x, int y, int w, int h) {
    return {K::GroupBox, 0, group, nullptr, false, x, y, w, h};
}
constexpr LayoutItem Label(int control, int x, int y, int w, int h) {
    return {K::Label, control, G::None, nullptr, false, x, y, w, h};
}
constexpr LayoutItem Edit(int control, int x, int y, int w, int h) {
    return {K::Edit, control, G::None, nullptr, false, x, y, w, h};
}
constexpr LayoutItem Check(int control, int x, int y, int w, int h) {
    return {K::CheckBox, control, G::None, nullptr, false, x, y, w, h};
}
constexpr LayoutItem Button(int id, const char* caption, bool isDefault, int x, int y, int w,
                            int h) {
    return {K::PushButton, id, G::None, caption, isDefault, x, y, w, h};
}

} // namespace

// Rows inside the groups: labels at y 18, 45, 78, 108 (Tare 136), boxes 23 x 14 at y 28, 56, 89,
// 117 (Tare 145). Off the grid: Weight Index box at y 29, Weight Sign label at y 109, Mode Tare
// at x 245. Units rows have their labels to the left of their boxes.
const std::array<LayoutItem, kMainWindowItemCount> kMainWindowLayout = {{
    Group(G::Motion, 7, 7, 46, 130),
    Label(1003, 15, 18, 20, 10),
    Edit(1003, 15, 28, 23, 14),
    Label(1026, 15, 45, 28, 10),
    Edit(1026, 15, 56, 23, 14),
    Label(1027, 15, 78, 29, 8),
    Edit(1027, 15, 89, 23, 14),
    Label(1028, 15, 108, 29, 8),
    Edit(1028, 15, 117, 23, 14),

    Group(G::Polarity, 54, 7, 46, 130),
    Label(1034, 62, 18, 20, 10),
    Edit(1034, 62, 28, 23, 14),
    Label(1035, 62, 45, 28, 10),
    Edit(1035, 62, 56, 23, 14),
    Label(1036, 62, 78, 29, 8),
    Edit(1036, 62, 89, 23, 14),
    Label(1037, 62, 108, 29, 8),
    Edit(1037, 62, 117, 23, 14),

    Group(G::Overcap, 100, 7, 46, 130),
    Label(1038, 108, 18, 20, 10),
    Edit(1038, 108, 28, 23, 14),
    Label(1039, 108, 45, 28, 10),
    Edit(1039, 108, 56, 23, 14),
    Label(1040, 108, 78, 29, 8),
    Edit(1040, 108, 89, 23, 14),
    Label(1041, 108, 108, 29, 8),
    Edit(1041, 108, 117, 23, 14),

    Group(G::CenterZero, 146, 7, 46, 130),
    Label(1042, 154, 18, 20, 10),
    Edit(1042, 154, 28, 23, 14),
    Label(1043, 154, 45, 28, 10),
    Edit(1043, 154, 56, 23, 14),
    Label(1044, 154, 78, 29, 8),
    Edit(1044, 154, 89, 23, 14),
    Label(1045, 154, 108, 29, 8),
    Edit(1045, 154, 117, 23, 14),

    Group(G::Weight, 192, 7, 46, 130),
    Label(1004, 200, 18, 20, 10),
    Edit(1004, 200, 29, 23, 14),
    Label(1055, 200, 45, 28, 10),
    Edit(1055, 200, 56, 23, 14),
    Label(1056, 200, 78, 29, 8),
    Edit(1056, 200, 89, 23, 14),
    Label(1057, 200, 109, 29, 8),
    Edit(1057, 200, 117, 23, 14),

    Group(G::Mode, 238, 7, 46, 180),
    Label(1029, 246, 18, 20, 10),
    Edit(1029, 246, 28, 23, 14),
    Label(1030, 246, 45, 28, 10),
    Edit(1030, 246, 56, 23, 14),
    Label(1031, 246, 78, 29, 8),
    Edit(1031, 246, 89, 23, 14),
    Label(1032, 246, 108, 29, 8),
    Edit(1032, 246, 117, 23, 14),
    Label(1033, 245, 136, 29, 8),
    Edit(1033, 245, 145, 23, 14),

    Group(G::Units, 284, 7, 55, 180),
    Label(1046, 292, 18, 20, 10),
    Edit(1046, 292, 28, 23, 14),
    Label(1047, 292, 45, 28, 10),
    Edit(1047, 292, 56, 23, 14),
    Label(1048, 289, 75, 9, 8),
    Edit(1048, 306, 74, 23, 14),
    Label(1049, 289, 92, 10, 8),
    Edit(1049, 306, 90, 23, 14),
    Label(1050, 289, 109, 12, 8),
    Edit(1050, 306, 106, 23, 14),
    Label(1051, 289, 124, 12, 8),
    Edit(1051, 306, 122, 23, 14),
    Label(1052, 289, 141, 12, 8),
    Edit(1052, 306, 138, 23, 14),
    Label(1053, 289, 158, 12, 8),
    Edit(1053, 306, 154, 23, 14),
    Label(1054, 286, 174, 17, 8),
    Edit(1054, 306, 170, 23, 14),

    Label(1006, 7, 141, 38, 8),
    Edit(1006, 7, 152, 40, 14),
    Label(1007, 56, 141, 39, 8),
    Edit(1007, 55, 152, 40, 14),
    Label(1008, 103, 141, 39, 8),
    Edit(1008, 103, 152, 40, 14),
    Check(1005, 159, 148, 67, 17),
    Button(kQuitButton, "&Quit", true, 11, 174, 50, 14),
    // NoCase stands in the Mode group but follows Quit in the tab order.
    Check(1009, 242, 168, 38, 10),
    Button(kSendButton, "&Send", false, 81, 174, 50, 14),
}};

const FieldRow* FieldForControl(int control) {
    for (const FieldRow& row : kFieldTable) {
        if (row.control == control)
            return &row;
    }
    return nullptr;
}
