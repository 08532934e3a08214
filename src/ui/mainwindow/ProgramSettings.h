#pragma once

#include "ui/framecheck/FrameCheckMemory.h"

#include <QString>

#include <memory>

class QSettings;

// What the window remembers from one run to the next: never anything of the format itself.
struct RememberedValues {
    QString uploadPort;   // the port of the last upload that began
    QString formatFolder; // the folder of the last format file chosen to open or save
    FrameCheckMemory frameCheck;
    QString recordFile; // the upload record each Send adds a line to; empty: none is kept
};

// The file beside the program that keeps its settings instead of the platform's place, when it
// is there: the portable build ships it, so that the settings travel with the program.
inline constexpr const char* kPortableSettingsName = "pelorin.ini";

// The program's settings: in kPortableSettingsName beside the program when that file exists,
// else where the platform keeps them (~/.config/Pelorin/pelorin.conf, HKCU\Software\Pelorin).
// Nothing is read until a value is asked for.
std::unique_ptr<QSettings> OpenProgramSettings(const QString& programFolder);

// The values kept in the settings. A settings file that cannot be read or parsed, or a value of
// the wrong kind, sets damaged; what is damaged is left at its default.
RememberedValues ReadRemembered(QSettings& settings, bool& damaged);
void WriteRemembered(QSettings& settings, const RememberedValues& values);
