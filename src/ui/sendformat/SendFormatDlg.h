#pragma once

#include "reading/FormatProblems.h"
#include "transfer/SerialControl.h"
#include "transfer/UploadOwner.h"
#include "transfer/UploadSession.h"
#include "ui/dialog/TemplateDialog.h"

#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class PortControl;
class PortEntry;
class QLabel;
class QProgressBar;
class QPushButton;

// The Send Format dialog: the user picks the serial port and starts the upload of one format
// message; the dialog ends by itself when the display reports "Done", or when the user cancels.
// It owns its serial port and one upload; destroying the dialog releases the port.
class CSendFormatDlg : public TemplateDialog, private UploadOwner {
    Q_OBJECT

public:
    // Without a serial control of its own, the dialog uses the machine's serial ports.
    explicit CSendFormatDlg(QWidget* parent = nullptr,
                            std::unique_ptr<SerialControl> serial = nullptr);
    ~CSendFormatDlg() override;

    // The format message to send, CR LF included.
    void SetMessage(const std::string& message);

    // The problems of the format to send, before the dialog is shown: a line above the other
    // items names them, and Start goes on all the same.
    void SetFormatProblems(const std::vector<Problem>& problems);
    // The port the entry shows when the dialog opens (COM3 unless given), as the user gave it.
    void OfferPort(const QString& port);

    // How long the display may stay silent while it is woken before the status line says so
    // (10 s unless changed, say by a test).
    void SetNoAnswerDelay(std::chrono::milliseconds delay) { m_noAnswerDelay = delay; }

    // The port of the upload that was started last, as the user gave it; empty when none was.
    const QString& PortInUse() const { return m_portInUse; }
    // The upload's conversation, for what became of it once the dialog has ended.
    const UploadSession& Session() const { return m_session; }
    // The line that names the format's problems; nullptr when it has none.
    QLabel* FormatProblemsLine() const { return m_problemsLine; }
    // Whether the display refused that upload ("*") before any character of the format went out:
    // a "*" is only heard while waking or after a "Ready", which sends the first character.
    bool RefusedBeforeSending() const {
        return !m_portInUse.isEmpty() && m_session.StopReceived() && m_session.waking();
    }
    // Whether that upload ended before any character of the format went out (the display's
    // format is then as it was).
    bool EndedBeforeSending() const {
        return !m_portInUse.isEmpty() && !m_session.SentAnyCharacter();
    }

    std::string portName;

protected:
    bool OnInitDialog() override;
    // Start (OK, whoever asks for it: the button or Enter): reads the port entry back and
    // starts the upload on the port it names.
    void OnOK() override;
    // Cancel (the button, Escape, the close button): closes the port if it is open, then ends
    // the dialog with the Cancel result.
    void OnCancel() override;

    // Shows portName in the port entry, selecting the first entry that begins with it.
    void ShowValues() override;
    // Takes the entry's text into portName.
    bool ReadBack() override;

private:
    // Lets the upload handle the serial event, then says what it is doing.
    void OnSerialEvent();
    void OnNoAnswer();
    // The port went away by itself while an upload ran: the upload fails with the reason.
    void OnLost(const CoreText& reason);
    // The upload has failed: the line says why, and the port entry takes a corrected port.
    void ShowFailed(const QString& reason);
    void ShowUploadStatus();

    // The upload's requests of its window.
    void ShowProgress(int value) override;
    void SetStartEnabled(bool enabled) override;
    void ShowMessageBox(const CoreText& text, const std::string& caption) override;
    void EndWithOk() override;

    std::unique_ptr<SerialControl> m_serial;
    PortControl* m_ports = nullptr; // m_serial when it is the machine's ports
    UploadSession m_session;
    PortEntry* m_portEntry = nullptr;
    QProgressBar* m_progress = nullptr;
    int m_progressValue = 0;       // the value the bar shows once the upload's step is done
    bool m_progressQueued = false; // whether that showing is already on its way
    QPushButton* m_start = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_problemsLine = nullptr;
    std::string m_offeredPort;
    QString m_portInUse;
    int m_wakeCodesSent = 0;
    QTimer m_noAnswerTimer;
    std::chrono::milliseconds m_noAnswerDelay{std::chrono::seconds(10)};
    bool m_noAnswer = false; // the display has been silent for that long
};
