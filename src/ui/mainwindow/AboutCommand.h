#pragma once

#include <QtGlobal>

#include <cstdint>

// The system-menu command number of the About entry.
inline constexpr std::uint32_t kAboutCommand = 16;

// String 101: the text of the system-menu entry that gives the command.
inline constexpr char kAboutEntryText[] = QT_TRANSLATE_NOOP("CPelorinDlg", "&About Pelorin...");

// True for a system command that opens the About box. The platform keeps its own flags in the
// low four bits of a command, so those are ignored, and so are the upper 16 bits.
bool IsAboutCommand(std::uint32_t command);
