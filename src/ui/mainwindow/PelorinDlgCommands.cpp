// File, Open and File, Save: a format file read into the window, or the window's format written.
#include "ui/mainwindow/PelorinDlg.h"

#include "files/FormatFile.h"
#include "files/NotAFile.h"
#include "format/FormatLikeness.h"
#include "format/FormatMessage.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/FileFailure.h"
#include "ui/dialog/StatusTexts.h"
#include "ui/dialog/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

// A file whose text is not shaped like a format would fill the boxes with shifted or empty
// values; the user decides.
bool OpenAnyway(QWidget* owner, const QString& path, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, owner->window()->windowTitle(),
                    CPelorinDlg::tr("%1 does not look like a format file: it holds %n values where "
                                    "a format has %2. Open it anyway?",
                                    nullptr, static_cast<int>(ValueCount(text)))
                        .arg(QDir::toNativeSeparators(path), QString::number(FormatValueCount())),
                    QMessageBox::NoButton, owner);
    QPushButton* open = box.addButton(CPelorinDlg::tr("&Open"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(CPelorinDlg::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == open;
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

void CPelorinDlg::SetPathChooser(FormatPathChooser choosePath) {
    m_choosePath = std::move(choosePath);
}

void CPelorinDlg::OnFileOpen() {
    if (!MayLeaveValues(ValuesLeftFor::Opening))
        return;
    const QString path = m_choosePath(this, FormatFileDialog::Open);
    // Whether the dialog was confirmed or not; a value too long for its box has been reported by
    // now, and the command goes on with the values as the read-back left them.
    UpdateData(true);
    if (path.isEmpty()) // cancelled: nothing to read and nothing to report
        return;
    m_remembered.formatFolder = QFileInfo(path).absolutePath();
    Remember();
    OpenFormatFile(path);
}

void CPelorinDlg::OpenAtStart(const QString& path) {
    m_startPath = path;
}

void CPelorinDlg::OpenFormatFile(const QString& path) {
    const FormatFileText file = ReadFormatFile(LocalPath(path));
    if (!file.HasText()) {
        ReportFileFailure(this, tr("Cannot open the file"), path, file.error);
        return;
    }
    if (!LooksLikeFormat(file.text) && !OpenAnyway(this, path, file.text))
        return;
    DecodeFormat(file.text, m_fields);
    ShowFromSource(path);
    ShowOutcome(OpenedStatus(FileName(path), QTime::currentTime()), true);
}

void CPelorinDlg::OnFileSave() {
    SaveFormat();
}

bool CPelorinDlg::SaveFormat() {
    const QString path = m_choosePath(this, FormatFileDialog::Save);
    UpdateData(true);
    if (path.isEmpty())
        return false;
    m_remembered.formatFolder = QFileInfo(path).absolutePath();
    Remember();
    if (const std::error_code error = WriteFormatFile(LocalPath(path), EncodeFormat(m_fields))) {
        ReportFileFailure(this, tr("Cannot save the file"), path, error);
        return false;
    }
    // The file holds the values as the read-back took them.
    m_knownValues = m_fields;
    m_sourcePath = path;
    m_sourceSaved = true;
    ShowOutcome(SavedStatus(FileName(path), QTime::currentTime()), true);
    return true;
}
