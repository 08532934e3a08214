#include "ui/dialog/FileFailure.h"

#include "files/FileReason.h"
#include "files/NotAFile.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

std::filesystem::path LocalPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString FileFailureReason(const std::error_code& error) {
    if (error.category() == NotAFileCategory())
        return Translated("Files", error.message().c_str());
    return SystemReason(QString::fromStdString(SystemFileReason(error)));
}

void ReportFileFailure(QWidget* owner, const QString& what, const QString& path,
                       const std::error_code& error) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString text = error.category() == NotAFileCategory()
                             ? QCoreApplication::translate("CPelorinDlg", "%1 is %2, not a file.")
                                   .arg(shown, FileFailureReason(error))
                             : QCoreApplication::translate("CPelorinDlg", "%1 \"%2\".\n%3.")
                                   .arg(what, shown, FileFailureReason(error));
    QMessageBox::warning(owner, ProgramTitle(), text);
}
