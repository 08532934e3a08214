#pragma once

#include "ui/dialog/DialogItems.h"

#include "format/FieldTable.h"
#include "format/FormatFields.h"
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One item of the main window, in dialog units. Items name the field they show, and take their
// texts and control numbers from its row of the field table: a label its label, a box the
// row's number; a group box takes its caption from its group. Only push buttons carry their own
// number and caption, and the status line its own number.
struct LayoutItem {
    DialogItemKind kind;
    FieldGroup group;                 // group boxes
    std::string FormatFields::*text;  // a text field's label and edit box
    std::int32_t FormatFields::*flag; // a flag's check box
    int button;                       // push buttons and the status line: their control number
    const char* caption;              // push buttons; the status line: its accessible name
    bool isDefault;
    int x;
    int y;
    int width;
    int height;

    // The field table's row of the field the item shows; nullptr for a group box or a button.
    const FieldRow* Field() const;
    // The item's control number; kNoControl for a group box.
    int Control() const;
};

// Client area of the main window (below its menu bar), in dialog units: 198 units of format
// controls and buttons, then the status line, on up to two lines.
inline constexpr int kMainWindowWidth = 349;
inline constexpr int kMainStatusHeight = 18;
inline constexpr int kMainWindowHeight = 198 + kMainStatusHeight;

// Control numbers of the two push buttons and of the status line.
inline constexpr int kQuitButton = kOkCommand;
inline constexpr int kSendButton = 1010;
inline constexpr int kMainStatus = 1015;

constexpr LayoutItem GroupRow(FieldGroup group, int x, int y, int w, int h) {
    return {DialogItemKind::GroupBox, group, nullptr, nullptr, 0, nullptr, false, x, y, w, h};
}
constexpr LayoutItem LabelRow(std::string FormatFields::*field, int x, int y, int w, int h) {
    return {DialogItemKind::Label, FieldGroup::None, field, nullptr, 0, nullptr, false, x, y, w, h};
}
constexpr LayoutItem EditRow(std::string FormatFields::*field, int x, int y, int w, int h) {
    return {DialogItemKind::Edit, FieldGroup::None, field, nullptr, 0, nullptr, false, x, y, w, h};
}
constexpr LayoutItem CheckRow(std::int32_t FormatFields::*field, int x, int y, int w, int h) {
    return {
        DialogItemKind::CheckBox, FieldGroup::None, nullptr, field, 0, nullptr, false, x, y, w, h};
}
constexpr LayoutItem ButtonRow(int id, const char* caption, bool isDefault, int x, int y, int w,
                               int h) {
    return {DialogItemKind::PushButton,
            FieldGroup::None,
            nullptr,
            nullptr,
            id,
            caption,
            isDefault,
            x,
            y,
            w,
            h};
}
constexpr LayoutItem StatusRow(int id, const char* name, int x, int y, int w, int h) {
    return {DialogItemKind::StatusLine,
            FieldGroup::None,
            nullptr,
            nullptr,
            id,
            name,
            false,
            x,
            y,
            w,
            h};
}

// Every item in template order, which is also the tab order of those that take the focus.
// Rows inside the groups: labels at y 18, 45, 78, 108 (Tare 136), boxes 23 x 14 at y 28, 56, 89,
// 117 (Tare 145). Off the grid: Weight Index box at y 29, Weight Sign label at y 109, Mode Tare
// at x 245. Units rows have their labels to the left of their boxes.
inline constexpr std::array kMainWindowLayout{
    GroupRow(FieldGroup::Motion, 7, 7, 46, 130),
    LabelRow(&FormatFields::motionIndex, 15, 18, 20, 10),
    EditRow(&FormatFields::motionIndex, 15, 28, 23, 14),
    LabelRow(&FormatFields::motionLength, 15, 45, 28, 10),
    EditRow(&FormatFields::motionLength, 15, 56, 23, 14),
    LabelRow(&FormatFields::motionFlagOn, 15, 78, 29, 8),
    EditRow(&FormatFields::motionFlagOn, 15, 89, 23, 14),
    LabelRow(&FormatFields::motionFlagOff, 15, 108, 29, 8),
    EditRow(&FormatFields::motionFlagOff, 15, 117, 23, 14),

    GroupRow(FieldGroup::Polarity, 54, 7, 46, 130),
    LabelRow(&FormatFields::polarityIndex, 62, 18, 20, 10),
    EditRow(&FormatFields::polarityIndex, 62, 28, 23, 14),
    LabelRow(&FormatFields::polarityLength, 62, 45, 28, 10),
    EditRow(&FormatFields::polarityLength, 62, 56, 23, 14),
    LabelRow(&FormatFields::polarityNegative, 62, 78, 29, 8),
    EditRow(&FormatFields::polarityNegative, 62, 89, 23, 14),
    LabelRow(&FormatFields::polarityPositive, 62, 108, 29, 8),
    EditRow(&FormatFields::polarityPositive, 62, 117, 23, 14),

    GroupRow(FieldGroup::Overcap, 100, 7, 46, 130),
    LabelRow(&FormatFields::overcapIndex, 108, 18, 20, 10),
    EditRow(&FormatFields::overcapIndex, 108, 28, 23, 14),
    LabelRow(&FormatFields::overcapLength, 108, 45, 28, 10),
    EditRow(&FormatFields::overcapLength, 108, 56, 23, 14),
    LabelRow(&FormatFields::overcapFlagOn, 108, 78, 29, 8),
    EditRow(&FormatFields::overcapFlagOn, 108, 89, 23, 14),
    LabelRow(&FormatFields::overcapFlagOff, 108, 108, 29, 8),
    EditRow(&FormatFields::overcapFlagOff, 108, 117, 23, 14),

    GroupRow(FieldGroup::CenterZero, 146, 7, 46, 130),
    LabelRow(&FormatFields::centerZeroIndex, 154, 18, 20, 10),
    EditRow(&FormatFields::centerZeroIndex, 154, 28, 23, 14),
    LabelRow(&FormatFields::centerZeroLength, 154, 45, 28, 10),
    EditRow(&FormatFields::centerZeroLength, 154, 56, 23, 14),
    LabelRow(&FormatFields::centerZeroFlagOn, 154, 78, 29, 8),
    EditRow(&FormatFields::centerZeroFlagOn, 154, 89, 23, 14),
    LabelRow(&FormatFields::centerZeroFlagOff, 154, 108, 29, 8),
    EditRow(&FormatFields::centerZeroFlagOff, 154, 117, 23, 14),

    GroupRow(FieldGroup::Weight, 192, 7, 46, 130),
    LabelRow(&FormatFields::weightIndex, 200, 18, 20, 10),
    EditRow(&FormatFields::weightIndex, 200, 29, 23, 14),
    LabelRow(&FormatFields::weightLength, 200, 45, 28, 10),
    EditRow(&FormatFields::weightLength, 200, 56, 23, 14),
    LabelRow(&FormatFields::weightDp, 200, 78, 29, 8),
    EditRow(&FormatFields::weightDp, 200, 89, 23, 14),
    LabelRow(&FormatFields::weightSign, 200, 109, 29, 8),
    EditRow(&FormatFields::weightSign, 200, 117, 23, 14),

    GroupRow(FieldGroup::Mode, 238, 7, 46, 180),
    LabelRow(&FormatFields::modeIndex, 246, 18, 20, 10),
    EditRow(&FormatFields::modeIndex, 246, 28, 23, 14),
    LabelRow(&FormatFields::modeLength, 246, 45, 28, 10),
    EditRow(&FormatFields::modeLength, 246, 56, 23, 14),
    LabelRow(&FormatFields::modeGross, 246, 78, 29, 8),
    EditRow(&FormatFields::modeGross, 246, 89, 23, 14),
    LabelRow(&FormatFields::modeNet, 246, 108, 29, 8),
    EditRow(&FormatFields::modeNet, 246, 117, 23, 14),
    LabelRow(&FormatFields::modeTare, 245, 136, 29, 8),
    EditRow(&FormatFields::modeTare, 245, 145, 23, 14),

    GroupRow(FieldGroup::Units, 284, 7, 55, 180),
    LabelRow(&FormatFields::unitsIndex, 292, 18, 20, 10),
    EditRow(&FormatFields::unitsIndex, 292, 28, 23, 14),
    LabelRow(&FormatFields::unitsLength, 292, 45, 28, 10),
    EditRow(&FormatFields::unitsLength, 292, 56, 23, 14),
    LabelRow(&FormatFields::unitsLb, 289, 75, 9, 8),
    EditRow(&FormatFields::unitsLb, 306, 74, 23, 14),
    LabelRow(&FormatFields::unitsKg, 289, 92, 10, 8),
    EditRow(&FormatFields::unitsKg, 306, 90, 23, 14),
    LabelRow(&FormatFields::unitsTon, 289, 109, 12, 8),
    EditRow(&FormatFields::unitsTon, 306, 106, 23, 14),
    LabelRow(&FormatFields::unitsT, 289, 124, 12, 8),
    EditRow(&FormatFields::unitsT, 306, 122, 23, 14),
    LabelRow(&FormatFields::unitsOz, 289, 141, 12, 8),
    EditRow(&FormatFields::unitsOz, 306, 138, 23, 14),
    LabelRow(&FormatFields::unitsGm, 289, 158, 12, 8),
    EditRow(&FormatFields::unitsGm, 306, 154, 23, 14),
    LabelRow(&FormatFields::unitsNone, 286, 174, 17, 8),
    EditRow(&FormatFields::unitsNone, 306, 170, 23, 14),

    LabelRow(&FormatFields::totalLength, 7, 141, 38, 8),
    EditRow(&FormatFields::totalLength, 7, 152, 40, 14),
    LabelRow(&FormatFields::startMarker, 56, 141, 39, 8),
    EditRow(&FormatFields::startMarker, 55, 152, 40, 14),
    LabelRow(&FormatFields::stopMarker, 103, 141, 39, 8),
    EditRow(&FormatFields::stopMarker, 103, 152, 40, 14),
    CheckRow(&FormatFields::suppressLeadingZeros, 159, 148, 67, 17),
    ButtonRow(kQuitButton, QT_TRANSLATE_NOOP("MainWindow", "&Quit"), true, 11, 174, 50, 14),
    // NoCase stands in the Mode group but follows Quit in the tab order.
    CheckRow(&FormatFields::noCase, 242, 168, 38, 10),
    ButtonRow(kSendButton, QT_TRANSLATE_NOOP("MainWindow", "&Send"), false, 81, 174, 50, 14),
    // Under the buttons: how the last command ended and where the values came from.
    StatusRow(kMainStatus, QT_TRANSLATE_NOOP("MainWindow", "Status"), 7, 196, 335,
              kMainStatusHeight - 2),
};

// How many items of the layout are of this kind and show this field.
constexpr int LayoutRows(DialogItemKind kind, std::string FormatFields::*field) {
    int rows = 0;
    for (const LayoutItem& item : kMainWindowLayout)
        rows += item.kind == kind && item.text == field;
    return rows;
}
constexpr int LayoutRows(DialogItemKind kind, std::int32_t FormatFields::*field) {
    int rows = 0;
    for (const LayoutItem& item : kMainWindowLayout)
        rows += item.kind == kind && item.flag == field;
    return rows;
}

// A text of the field list has one label and one edit box in the window, a flag one check box
// (its own label): a value added to the list without its rows would leave the window without its
// control, so the build refuses it.
constexpr bool HasItsRows(std::string FormatFields::*field) {
    return LayoutRows(DialogItemKind::Label, field) == 1 &&
           LayoutRows(DialogItemKind::Edit, field) == 1;
}
constexpr bool HasItsRows(std::int32_t FormatFields::*field) {
    return LayoutRows(DialogItemKind::CheckBox, field) == 1;
}
#define PELORIN_CHECK_LAYOUT_ROWS(fill, member, ...)                                               \
    static_assert(HasItsRows(&FormatFields::member),                                               \
                  "kMainWindowLayout needs one label row and one box row for " #member);
PELORIN_FORMAT_FIELDS(PELORIN_CHECK_LAYOUT_ROWS)
#undef PELORIN_CHECK_LAYOUT_ROWS

// The main window's template, its texts and numbers taken from the field table.
const std::vector<DialogItem>& MainWindowTemplate();
