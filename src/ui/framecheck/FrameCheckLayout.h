#pragma once

#include "ui/dialog/DialogItems.h"

#include <QtGlobal>

#include <array>

// The Frame Check dialog's client area, in dialog units.
inline constexpr int kFrameCheckWidth = 400;
inline constexpr int kFrameCheckHeight = 321;

inline constexpr int kFrameOkButton = kOkCommand;
inline constexpr int kFrameCancelButton = kCancelCommand;
inline constexpr int kFrameEntry = 1101;
inline constexpr int kOpenCaptureButton = 1102;
inline constexpr int kFrameInfo = 1103;
inline constexpr int kFrameRulerArea = 1104;
inline constexpr int kUseAsButton = 1105;
inline constexpr int kUseCodeButton = 1106;
inline constexpr int kUseTextButton = 1107;
inline constexpr int kTotalLengthButton = 1108;
inline constexpr int kGroupTableArea = 1109;
inline constexpr int kProblemListArea = 1110;
inline constexpr int kFrameStatusLine = 1111;
inline constexpr int kFrameEntryLabel = 1112;
inline constexpr int kProblemsLabel = 1113;
inline constexpr int kListenPort = 1114;
inline constexpr int kListenBaud = 1115;
inline constexpr int kListenDataBits = 1116;
inline constexpr int kListenParity = 1117;
inline constexpr int kListenStopBits = 1118;
inline constexpr int kListenButton = 1119;
inline constexpr int kHoldButton = 1120;
inline constexpr int kListenStatus = 1121;
inline constexpr int kListenPortLabel = 1122;
inline constexpr int kLearnButton = 1123;

// Learn's panel, shown to the right of the dialog's items once Learn is pressed: as wide as this
// where the screen has room, else as wide as the room left (down to the narrowest), so that the
// dialog fits a 1024 x 768 screen; the dialog can then be widened or narrowed between the two,
// and the panel's columns elide, each cell's whole text in its tool tip.
inline constexpr int kLearnPanelWidth = 300;
inline constexpr int kNarrowestLearnPanel = 150;

// The panel's width, in dialog units, for a screen `roomUnits` wide.
constexpr int LearnPanelWidthFor(int roomUnits) {
    const int left = roomUnits - kFrameCheckWidth;
    return left >= kLearnPanelWidth       ? kLearnPanelWidth
           : left <= kNarrowestLearnPanel ? kNarrowestLearnPanel
                                          : left;
}

// Every item in template order, which is also the tab order of those that take the focus. The
// first row takes frames from the instrument's serial port, at its line settings, with what the
// line shows below it and Learn beside that, above the entry the frames go into. Buttons and boxes
// whose text changes (Listen and Stop, Learn and Stop learning, the parities) are as wide as their
// longest text in each language. The line under the entry has room for
// two lines, as a fault in the entry takes a sentence. The ruler, the table of groups and the
// list of problems are areas: what they hold changes with the frame.
inline constexpr std::array kFrameCheckLayout{
    DialogItem{DialogItemKind::Label, kListenPortLabel,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "&Port:"), 7, 10, 46, 8, false, kListenPort},
    DialogItem{DialogItemKind::ComboBox, kListenPort, nullptr, 55, 7, 60, 80, false, kNoControl,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Instrument port")},
    DialogItem{DialogItemKind::ComboBox, kListenBaud, nullptr, 118, 7, 44, 100, false, kNoControl,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Baud rate")},
    DialogItem{DialogItemKind::ComboBox, kListenDataBits, nullptr, 165, 7, 24, 40, false,
               kNoControl, QT_TRANSLATE_NOOP("CFrameCheckDlg", "Data bits")},
    DialogItem{DialogItemKind::ComboBox, kListenParity, nullptr, 192, 7, 46, 50, false, kNoControl,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Parity")},
    DialogItem{DialogItemKind::ComboBox, kListenStopBits, nullptr, 241, 7, 24, 40, false,
               kNoControl, QT_TRANSLATE_NOOP("CFrameCheckDlg", "Stop bits")},
    DialogItem{DialogItemKind::PushButton, kListenButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Li&sten"), 269, 7, 60, 14},
    DialogItem{DialogItemKind::PushButton, kHoldButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "&Hold"), 333, 7, 60, 14},
    DialogItem{DialogItemKind::PushButton, kLearnButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Lear&n"), 327, 21, 66, 14},
    DialogItem{DialogItemKind::StatusLine, kListenStatus, nullptr, 7, 24, 316, 9},
    DialogItem{
        DialogItemKind::Label, kFrameEntryLabel,
        QT_TRANSLATE_NOOP(
            QT_TRANSLATE_NOOP("CFrameCheckDlg", "CFrameCheckDlg"),
            QT_TRANSLATE_NOOP(
                "CFrameCheckDlg",
                "&Frame (escapes \\r \\n \\t \\\\ \\xHH, or names such as <LF> <CR> <STX>):")),
        7, 36, 300, 8, false, kFrameEntry},
    DialogItem{DialogItemKind::Edit, kFrameEntry, nullptr, 7, 46, 316, 14, false, kNoControl,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Frame")},
    DialogItem{DialogItemKind::PushButton, kOpenCaptureButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Open &capture..."), 327, 46, 66, 14},
    DialogItem{DialogItemKind::StatusLine, kFrameInfo, nullptr, 7, 63, 386, 18},
    DialogItem{DialogItemKind::Custom, kFrameRulerArea, nullptr, 7, 83, 386, 52},
    DialogItem{DialogItemKind::PushButton, kUseAsButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Use &as"), 7, 139, 70, 14},
    DialogItem{DialogItemKind::PushButton, kUseCodeButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Use c&ode for"), 81, 139, 70, 14},
    DialogItem{DialogItemKind::PushButton, kUseTextButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Use &text for"), 155, 139, 70, 14},
    DialogItem{DialogItemKind::PushButton, kTotalLengthButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Total &length from frame"), 229, 139, 90, 14},
    DialogItem{DialogItemKind::Custom, kGroupTableArea, nullptr, 7, 158, 386, 84},
    DialogItem{DialogItemKind::Label, kProblemsLabel,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "P&roblems:"), 7, 246, 60, 8, false,
               kProblemListArea},
    DialogItem{DialogItemKind::Custom, kProblemListArea, nullptr, 7, 256, 386, 40},
    DialogItem{DialogItemKind::StatusLine, kFrameStatusLine, nullptr, 7, 302, 278, 16},
    DialogItem{DialogItemKind::PushButton, kFrameOkButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "OK"), 289, 301, 50, 14, true},
    DialogItem{DialogItemKind::PushButton, kFrameCancelButton,
               QT_TRANSLATE_NOOP("CFrameCheckDlg", "Cancel"), 343, 301, 50, 14},
};
