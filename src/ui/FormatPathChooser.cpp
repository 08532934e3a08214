#include "FormatPathChooser.h"

#include "Latin1Text.h"

#include <QFileDialog>
#include <QStringList>

void SetUpFormatFileDialog(QFileDialog& dialog, FormatFileDialog kind) {
    dialog.setAcceptMode(kind == FormatFileDialog::Open ? QFileDialog::AcceptOpen
                                                        : QFileDialog::AcceptSave);
    // Any name is taken as typed: opening a name that does not exist is the command's to report.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FromLatin1Text(kFormatFileFilter));
    dialog.setDefaultSuffix(QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString ChooseFormatPath(QWidget* owner, FormatFileDialog kind) {
    QFileDialog dialog(owner);
    SetUpFormatFileDialog(dialog, kind);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}
