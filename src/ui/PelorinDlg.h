#pragma once

#include "FormatPathChooser.h"
#include "TemplateDialog.h"
#include "format/FormatFields.h"

#include <QIcon>

#include <cstdint>
#include <functional>

class QMenuBar;

// The main configuration window: shows one format in 37 edit boxes and 2 check boxes and offers
// File, Open, File, Save, Send, Quit and About. Values reach the format only when the window
// reads its controls back (UpdateData(true)), which every command does first. Quit is the OK
// button: it reads back and ends the window only when that succeeds.
class CPelorinDlg : public TemplateDialog {
    Q_OBJECT

public:
    // Opens the About box, owned by the window it is given.
    using AboutRunner = std::function<void(QWidget* owner)>;

    explicit CPelorinDlg(QWidget* parent = nullptr, AboutRunner runAbout = {});
    ~CPelorinDlg() override;

    FormatFields& Fields() { return m_fields; }
    const FormatFields& Fields() const { return m_fields; }

    // A system-menu command. Returns true when the window handled it (the About command);
    // anything else is left to the platform's default processing.
    bool OnSysCommand(std::uint32_t command);

    // Stands in for the file dialogs of File, Open and File, Save, e.g. in a test that gives the
    // path directly.
    void SetPathChooser(FormatPathChooser choosePath);

public slots:
    // File, Open, File, Save and Send: their bodies belong to those commands' own sources.
    void OnFileOpen();
    void OnFileSave();
    void OnSend();

protected:
    // Fills the window with the built-in format when it first opens.
    bool OnInitDialog() override;

    // Shows every value in its control.
    void ShowValues() override;
    // Reads the controls back in the field table's order and stops at the first text longer
    // than its maximum, with a message, the focus on that box and its text selected; returns
    // false then.
    bool ReadBack() override;

#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    void AttachEntryFilters();
    void AddAboutEntry();

    FormatFields m_fields;
    QIcon m_icon;
    AboutRunner m_runAbout;
    FormatPathChooser m_choosePath = ChooseFormatPath;
    QMenuBar* m_menuBar = nullptr;
};
