#pragma once

#include "TemplateDialog.h"
#include "transfer/SerialControl.h"
#include "transfer/UploadOwner.h"
#include "transfer/UploadSession.h"

#include <memory>
#include <string>

class PortEntry;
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
    // The upload's requests of its window.
    void ShowProgress(int value) override;
    void SetStartEnabled(bool enabled) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    void EndWithOk() override;

    std::unique_ptr<SerialControl> m_serial;
    UploadSession m_session;
    PortEntry* m_portEntry = nullptr;
    QProgressBar* m_progress = nullptr;
    int m_progressValue = 0;       // the value the bar shows once the upload's step is done
    bool m_progressQueued = false; // whether that showing is already on its way
    QPushButton* m_start = nullptr;
};
