// Send: hands the window's format to a new Send Format dialog and runs it over the window.
#include "PelorinDlg.h"

#include "SendFormatDlg.h"
#include "StatusTexts.h"
#include "format/FormatMessage.h"
#include "reading/FormatProblems.h"

#include <QTime>

void CPelorinDlg::OnSend() {
    CSendFormatDlg dialog(this);
    // A value too long for its box has been reported by now; the upload goes on with the values
    // as the read-back left them.
    UpdateData(true);
    dialog.SetMessage(EncodeFormat(m_fields));
    dialog.SetFormatProblems(FormatProblems(m_fields));
    // The port of the last upload comes first, also after the program was started anew.
    if (!m_remembered.uploadPort.isEmpty())
        dialog.OfferPort(m_remembered.uploadPort);
    // The status line says how the upload ended; a dialog closed before any upload began
    // leaves it as it was.
    const int result = dialog.exec();
    if (dialog.PortInUse().isEmpty())
        return;
    m_remembered.uploadPort = dialog.PortInUse();
    Remember();
    if (result == QDialog::Accepted)
        ShowOutcome(SentStatus(dialog.PortInUse(), QTime::currentTime()));
    else if (dialog.RefusedBeforeSending())
        ShowOutcome(RefusedUploadStatus(dialog.PortInUse(), QTime::currentTime()));
    else if (dialog.EndedBeforeSending())
        ShowOutcome(CancelledBeforeSendingStatus(dialog.PortInUse(), QTime::currentTime()));
    else
        ShowOutcome(CancelledStatus(dialog.PortInUse(), QTime::currentTime()));
}
