#include "RunningMark.h"

#include <windows.h>

void HoldRunningMark() {
    // Never closed: Windows lets it go with the process, also one that is killed. Opened as
    // well when another copy made it; failing to make it changes nothing but the installer's
    // check.
    CreateMutexW(nullptr, FALSE, L"Global\\PelorinRunning");
}
