#pragma once

#include "DialogTemplate.h"

#include <array>

// The Frame Check dialog's client area, in dialog units.
inline constexpr int kFrameCheckWidth = 400;
inline constexpr int kFrameCheckHeight = 309;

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

// Every item in template order, which is also the tab order of those that take the focus. The
// row from y 7 to 21 is kept free for taking a frame from the instrument's serial port (a port
// choice and a listen button), above the entry the frame it takes would go into. The line under
// the entry has room for two lines, as a fault in the entry takes a sentence. The ruler, the
// table of groups and the list of problems are areas: what they hold changes with the frame.
inline constexpr std::array kFrameCheckLayout{
    DialogItem{DialogItemKind::Label, kFrameEntryLabel,
               "&Frame (escapes \\r \\n \\t \\\\ \\xHH, or names such as <LF> <CR> <STX>):", 7, 24,
               300, 8, false, kFrameEntry},
    DialogItem{DialogItemKind::Edit, kFrameEntry, nullptr, 7, 34, 316, 14, false, kNoControl,
               "Frame"},
    DialogItem{DialogItemKind::PushButton, kOpenCaptureButton, "Open &capture...", 327, 34, 66, 14},
    DialogItem{DialogItemKind::StatusLine, kFrameInfo, nullptr, 7, 51, 386, 18},
    DialogItem{DialogItemKind::Custom, kFrameRulerArea, nullptr, 7, 71, 386, 52},
    DialogItem{DialogItemKind::PushButton, kUseAsButton, "Use &as", 7, 127, 70, 14},
    DialogItem{DialogItemKind::PushButton, kUseCodeButton, "Use c&ode for", 81, 127, 70, 14},
    DialogItem{DialogItemKind::PushButton, kUseTextButton, "Use &text for", 155, 127, 70, 14},
    DialogItem{DialogItemKind::PushButton, kTotalLengthButton, "Total &length from frame", 229, 127,
               90, 14},
    DialogItem{DialogItemKind::Custom, kGroupTableArea, nullptr, 7, 146, 386, 84},
    DialogItem{DialogItemKind::Label, kProblemsLabel, "P&roblems:", 7, 234, 60, 8, false,
               kProblemListArea},
    DialogItem{DialogItemKind::Custom, kProblemListArea, nullptr, 7, 244, 386, 40},
    DialogItem{DialogItemKind::StatusLine, kFrameStatusLine, nullptr, 7, 290, 278, 16},
    DialogItem{DialogItemKind::PushButton, kFrameOkButton, "OK", 289, 289, 50, 14, true},
    DialogItem{DialogItemKind::PushButton, kFrameCancelButton, "Cancel", 343, 289, 50, 14},
};
