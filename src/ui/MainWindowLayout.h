#pragma once

#include "format/FieldTable.h"

#include <array>
#include <cstddef>

enum class ControlKind { GroupBox, Label, Edit, CheckBox, PushButton };

// One control of the main window, in dialog units. Texts come from where they are defined: a
// group box's caption from its group, a label's and a box's from the field row with that
// control number; only push buttons carry their own caption.
struct LayoutItem {
    ControlKind kind;
    int control; // field control number (label, edit, check box) or button id; 0 for a group
    FieldGroup group;
    const char* caption; // push buttons only
    bool isDefault;
    int x;
    int y;
    int width;
    int height;
};

// Client area of the main window (below its menu bar), in dialog units.
inline constexpr int kMainWindowWidth = 349;
inline constexpr int kMainWindowHeight = 198;

// Control numbers of the two push buttons.
inline constexpr int kQuitButton = 1;
inline constexpr int kSendButton = 1010;

inline constexpr std::size_t kMainWindowItemCount = 85;

// Every control in template order, which is also the tab order of those that take the focus.
extern const std::array<LayoutItem, kMainWindowItemCount> kMainWindowLayout;

// The field table's row for a control number; nullptr when no row has it.
const FieldRow* FieldForControl(int control);
