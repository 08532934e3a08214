#pragma once

#include "transfer/LineSettings.h"

#include <QString>

#include <optional>
#include <string>

// What Frame Check keeps from one opening to the next, kept in the settings between runs.
struct FrameCheckMemory {
    QString listenPort;                    // the port last listened to; empty: none yet
    LineSettings line;                     // its line settings (9600,n,8,1 at first)
    std::optional<std::string> heardFrame; // the last frame heard, its bytes as received
    QString captureFolder;                 // where the last capture was opened from
};
