// File, Open and File, Save: a format file read into the window, or the window's format written.
#include "PelorinDlg.h"

#include "ApplicationName.h"
#include "format/FormatFile.h"
#include "format/FormatMessage.h"
#include "format/NotAFile.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

// File names are not format text: they reach the file layer in the system's local 8-bit form.
std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A name that is no file says what it is instead; any other failure gives the system's reason.
void ReportFileFailure(QWidget* owner, const char* what, const QString& path,
                       const std::error_code& error) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString text =
        error.category() == NotAFileCategory()
            ? QStringLiteral("%1 is %2, not a file.")
                  .arg(shown, QString::fromLatin1(error.message().c_str()))
            : QStringLiteral("%1 \"%2\".\n%3.")
                  .arg(QString::fromLatin1(what), shown, QString::fromLocal8Bit(error.message()));
    QMessageBox::warning(owner, ApplicationName(), text);
}

} // namespace

void CPelorinDlg::SetPathChooser(FormatPathChooser choosePath) {
    m_choosePath = std::move(choosePath);
}

void CPelorinDlg::OnFileOpen() {
    const QString path = m_choosePath(this, FormatFileDialog::Open);
    // Whether the dialog was confirmed or not; a value too long for its box has been reported by
    // now, and the command goes on with the values as the read-back left them.
    UpdateData(true);
    if (path.isEmpty()) // cancelled: nothing to read and nothing to report
        return;
    const FormatFileText file = ReadFormatFile(LocalPath(path));
    if (!file.hasText()) {
        ReportFileFailure(this, "Cannot open the file", path, file.error);
        return;
    }
    DecodeFormat(file.text, m_fields);
    UpdateData(false);
}

void CPelorinDlg::OnFileSave() {
    const QString path = m_choosePath(this, FormatFileDialog::Save);
    UpdateData(true);
    if (path.isEmpty())
        return;
    if (const std::error_code error = WriteFormatFile(LocalPath(path), EncodeFormat(m_fields)))
        ReportFileFailure(this, "Cannot save the file", path, error);
}
