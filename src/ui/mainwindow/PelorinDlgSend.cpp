// Send: hands the window's format to a new Send Format dialog and runs it over the window.
#include "ui/mainwindow/PelorinDlg.h"

#include "format/FormatMessage.h"
#include "reading/FormatProblems.h"
#include "record/RecordFile.h"
#include "record/UploadOutcome.h"
#include "text/Latin1Text.h"
#include "transfer/UploadPosition.h"
#include "ui/dialog/FileFailure.h"
#include "ui/dialog/StatusTexts.h"
#include "ui/sendformat/SendFormatDlg.h"

#include "PelorinVersion.h"

#include <QDir>
#include <QTime>

#include <algorithm>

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
    const std::string message = EncodeFormat(m_fields);
    const int result = dialog.exec();
    if (dialog.PortInUse().isEmpty())
        return;
    m_remembered.uploadPort = dialog.PortInUse();
    Remember();
    RecordUpload(dialog, message, result == QDialog::Accepted);
    if (result == QDialog::Accepted)
        ShowOutcome(SentStatus(dialog.PortInUse(), QTime::currentTime()));
    else if (dialog.RefusedBeforeSending())
        ShowOutcome(RefusedUploadStatus(dialog.PortInUse(), QTime::currentTime()));
    else if (dialog.EndedBeforeSending())
        ShowOutcome(CancelledBeforeSendingStatus(dialog.PortInUse(), QTime::currentTime()));
    else
        ShowOutcome(CancelledStatus(dialog.PortInUse(), QTime::currentTime()));
}

std::string CPelorinDlg::RecordedFormatName() const {
    if (ValuesDiffer())
        return "unsaved";
    return m_sourcePath.isEmpty() ? "default"
                                  : QDir::toNativeSeparators(m_sourcePath).toStdString();
}

void CPelorinDlg::RecordUpload(const CSendFormatDlg& dialog, const std::string& message,
                               bool done) {
    if (m_remembered.recordFile.isEmpty())
        return;
    const UploadSession& session = dialog.Session();
    const std::size_t sent = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, UploadPosition::Value())), message.size());
    const UploadOutcome outcome = done                            ? UploadOutcome::Done
                                  : dialog.RefusedBeforeSending() ? UploadOutcome::Refused
                                  : session.SentAnyCharacter()    ? UploadOutcome::Cut
                                  : session.Failure()             ? UploadOutcome::Lost
                                                                  : UploadOutcome::Interrupted;
    const std::error_code error =
        AppendRecord(LocalPath(m_remembered.recordFile),
                     RecordOfUpload(ToLatin1Text(dialog.PortInUse()), RecordedFormatName(), message,
                                    OutcomeText(outcome, sent, message.size()), PELORIN_VERSION));
    if (error)
        ReportFileFailure(this, tr("Cannot add the upload to the record"), m_remembered.recordFile,
                          error);
}
