#pragma once

#include "ui/dialog/TemplateDialog.h"

// The About box: the program's icon, its name and version, and OK. Every About command makes
// a fresh one and runs it modally; OK, Enter, Escape and the close button end it.
class CAboutDlg : public TemplateDialog {
    Q_OBJECT

public:
    // The owner (the main window) is disabled while the box runs.
    explicit CAboutDlg(QWidget* owner = nullptr);
};
