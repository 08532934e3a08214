#pragma once

#include "coretext/CoreText.h"

#include <string>

// What an upload asks of the window that runs it. The upload itself touches no window.
class UploadOwner {
public:
    virtual ~UploadOwner() = default;

    // New position of the progress bar (0 to 100; larger values show as a full bar).
    virtual void ShowProgress(int value) = 0;
    virtual void SetStartEnabled(bool enabled) = 0;
    // A message box owned by the window, with an exclamation-mark icon and an OK button;
    // returns when the user has closed it. The text is shown in the installed language; the
    // caption is marked for translation in the context "UploadSession".
    virtual void ShowMessageBox(const CoreText& text, const std::string& caption) = 0;
    // Ends the window's modal run with the OK result.
    virtual void EndWithOk() = 0;
};
