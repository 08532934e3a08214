#include "ui/mainwindow/FormatPathChooser.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

void SetUpFormatFileDialog(QFileDialog& dialog, FormatFileDialog kind) {
    dialog.setAcceptMode(kind == FormatFileDialog::Open ? QFileDialog::AcceptOpen
                                                        : QFileDialog::AcceptSave);
    // Any name is taken as typed: opening a name that does not exist is the command's to report.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("FormatPathChooser", kFormatFileFilter));
    // A name typed without any extension is saved as a format file, so that it shows in the
    // open dialog's filter; the overwrite question then concerns that name.
    dialog.setDefaultSuffix(kind == FormatFileDialog::Save ? FromLatin1Text(kFormatFileExtension)
                                                           : QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString ChooseFormatPath(QWidget* owner, FormatFileDialog kind, const QString& folder) {
    QFileDialog dialog(owner);
    SetUpFormatFileDialog(dialog, kind);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}
