#pragma once

#include "ui/dialog/DialogItems.h"

#include <QtGlobal>

#include <array>

// Tools, Upload Record: the record file, its lines newest first, and the buttons that choose a
// file or stop keeping one; in dialog units.
inline constexpr int kUploadRecordWidth = 400;
inline constexpr int kUploadRecordHeight = 200;

inline constexpr int kRecordFileLine = 1201;
inline constexpr int kRecordTableArea = 1202;
inline constexpr int kChooseRecordButton = 1203;
inline constexpr int kStopRecordButton = 1204;
inline constexpr int kCloseRecordButton = kCancelCommand;

inline constexpr std::array kUploadRecordLayout{
    DialogItem{DialogItemKind::StatusLine, kRecordFileLine, nullptr, 7, 7, 386, 18, false,
               kNoControl, QT_TRANSLATE_NOOP("CUploadRecordDlg", "Record file")},
    DialogItem{DialogItemKind::Custom, kRecordTableArea, nullptr, 7, 28, 386, 145, false,
               kNoControl, QT_TRANSLATE_NOOP("CUploadRecordDlg", "Uploads, newest first")},
    DialogItem{DialogItemKind::PushButton, kChooseRecordButton,
               QT_TRANSLATE_NOOP("CUploadRecordDlg", "&Choose File..."), 7, 179, 70, 14},
    DialogItem{DialogItemKind::PushButton, kStopRecordButton,
               QT_TRANSLATE_NOOP("CUploadRecordDlg", "&Stop Recording"), 81, 179, 70, 14},
    DialogItem{DialogItemKind::PushButton, kCloseRecordButton,
               QT_TRANSLATE_NOOP("CUploadRecordDlg", "Close"), 343, 179, 50, 14, true},
};
