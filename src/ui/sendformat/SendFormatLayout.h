#pragma once

#include "ui/dialog/DialogItems.h"

#include <QtGlobal>

#include <array>
#include <cstddef>

// The dialog's client area, in dialog units: 38 units of port entry, bar and buttons, then the
// status line, which has room for the longest of its texts on a few lines.
inline constexpr int kSendFormatWidth = 178;
inline constexpr int kUploadStatusHeight = 32;
inline constexpr int kSendFormatHeight = 38 + kUploadStatusHeight;

inline constexpr int kStartButton = kOkCommand;
inline constexpr int kCancelButton = kCancelCommand;
inline constexpr int kPortEntry = 1011;
inline constexpr int kProgressBar = 1013;
inline constexpr int kSerialPortLabel = 65535;
inline constexpr int kUploadStatus = 1014;

// Every item in template order, which is also the tab order of those that take the focus. The
// port entry goes by the name of its label; the progress bar shows no text of its own and is
// named for assistive tools. The serial port needs no window of its own, so the
// rectangle at 146, 7 (25 x 23) that overlaps the progress bar and Cancel stays empty. The status
// line under them says what the upload is doing.
inline constexpr std::array kSendFormatLayout{
    DialogItem{DialogItemKind::PushButton, kStartButton,
               QT_TRANSLATE_NOOP("CSendFormatDlg", "&Start"), 70, 18, 50, 14, true},
    DialogItem{DialogItemKind::PushButton, kCancelButton,
               QT_TRANSLATE_NOOP("CSendFormatDlg", "Cancel"), 121, 18, 50, 14},
    DialogItem{DialogItemKind::ComboBox, kPortEntry, nullptr, 7, 19, 49, 65},
    DialogItem{DialogItemKind::Label, kSerialPortLabel,
               QT_TRANSLATE_NOOP("CSendFormatDlg", "Serial Port"), 7, 7, 33, 8, false, kPortEntry},
    DialogItem{DialogItemKind::ProgressBar, kProgressBar, nullptr, 70, 7, 101, 10, false,
               kNoControl, QT_TRANSLATE_NOOP("CSendFormatDlg", "Upload progress")},
    DialogItem{DialogItemKind::StatusLine, kUploadStatus, nullptr, 7, 36, 164,
               kUploadStatusHeight - 2, false, kNoControl,
               QT_TRANSLATE_NOOP("CSendFormatDlg", "Upload status")},
};

// Only when the format has problems: a line above every other item that names them, by which the
// dialog grows and the other items move down. The upload goes on all the same.
inline constexpr int kFormatProblemsLine = 1015;
inline constexpr int kFormatProblemsHeight = 40;
inline constexpr DialogItem kFormatProblemsItem{
    DialogItemKind::StatusLine,
    kFormatProblemsLine,
    nullptr,
    7,
    7,
    164,
    kFormatProblemsHeight - 4,
    false,
    kNoControl,
    QT_TRANSLATE_NOOP("CSendFormatDlg", "Format problems")};
// How many of the problems the line names at most, as many as fit; its tool tip names them all.
inline constexpr std::size_t kFormatProblemsListed = 3;
