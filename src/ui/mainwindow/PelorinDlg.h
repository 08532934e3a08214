#pragma once

#include "format/FormatFields.h"
#include "ui/dialog/TemplateDialog.h"
#include "ui/mainwindow/FormatPathChooser.h"
#include "ui/mainwindow/ProgramSettings.h"

#include <QIcon>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QMenuBar;
class QSettings;

// The main configuration window: shows one format in 37 edit boxes and 2 check boxes and offers
// File, Open, File, Save, Send, Quit and About. Values reach the format only when the window
// reads its controls back (UpdateData(true)), which every command does first. Quit is the OK
// button: it reads back and ends the window only when that succeeds. The window remembers the
// values it last showed from a known source (the built-in format, the file last opened or
// saved); while its controls hold other values, ending the window or File, New asks first
// whether to save them.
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

    // Opens this format file as File, Open does (the same checks, questions and status line),
    // once the window has come up with the built-in format; given before the window first shows.
    void OpenAtStart(const QString& path);

    // Whether the controls hold values other than those last shown from a known source.
    bool ValuesDiffer() const;

    // Takes what the settings remember (the dialogs' last ports, Frame Check's line and frame,
    // the folders) and keeps them there from now on; false when the settings were damaged and
    // were left out.
    bool RememberIn(QSettings& settings);

public slots:
    // File, New, File, Open, File, Save and Send: their bodies belong to those commands' own
    // sources.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnSend();
    // Tools, Frame Check: the boxes' values checked against a frame and set by pointing at it.
    void OnFrameCheck();
    // Tools, Upload Record: the record of the uploads, and the file each Send adds a line to.
    void OnUploadRecord();

protected:
    // Fills the window with the built-in format when it first opens.
    bool OnInitDialog() override;
    // Quit, Enter in a box, Escape, the close box: first ask about values that would be lost.
    void OnOK() override;
    void OnCancel() override;

    // A new palette (the desktop's theme changed) makes the boxes' tints again from it.
    void changeEvent(QEvent* event) override;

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
    void AddFileMenu();

    // The values the controls hold now, read without any check or message.
    FormatFields ShownFields() const;
    // Shows the values and remembers them and their file (empty: the built-in format) as the
    // known source.
    void ShowFromSource(const QString& path);
    // When the values differ, asks whether to save them; returns whether the caller may go on
    // and replace or drop them (saved, or the user discards them). The question names what
    // follows: the window or its values closing, or another file opening.
    enum class ValuesLeftFor { Closing, Opening };
    bool MayLeaveValues(ValuesLeftFor reason = ValuesLeftFor::Closing);
    // File, Open once the file is chosen: reads it, asks when it does not look like a format,
    // shows its values and says so on the status line; a failure is reported.
    void OpenFormatFile(const QString& path);
    // File, Save; returns whether the values went into a file.
    bool SaveFormat();
    // The status line: how the last command ended, and the file the values came from when the
    // outcome does not name it already.
    void ShowOutcome(const QString& outcome, bool namesSource = false);
    // Keeps every box's tool tip and problem marks in step with its text as the user types.
    void WatchValues();
    void MarkValues();

    FormatFields m_fields;
    FormatFields m_knownValues;
    QString m_sourcePath;
    bool m_sourceSaved = false; // the source was last saved, not opened
    QString m_startPath;        // the file to open once the window is up
    // Keeps what the dialogs remember in the settings, when there are settings.
    void Remember();
    // Adds the upload that the Send Format dialog ran last to the record file, when one is kept.
    void RecordUpload(const class CSendFormatDlg& dialog, const std::string& message, bool done);
    // The format file the values in the boxes are, as the record names it.
    std::string RecordedFormatName() const;

    // What the window remembers for the next time a dialog opens, in this run and the next.
    RememberedValues m_remembered;
    QSettings* m_settings = nullptr;
    QLabel* m_status = nullptr;
    bool m_showingValues = false; // while ShowValues fills the boxes
    QIcon m_icon;
    AboutRunner m_runAbout;
    FormatPathChooser m_choosePath;
    QMenuBar* m_menuBar = nullptr;
};
