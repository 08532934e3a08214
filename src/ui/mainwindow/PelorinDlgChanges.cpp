// Values that would be lost: ending the window, File, New and File, Open ask first whether to
// save values that differ from their known source.
#include "ui/mainwindow/PelorinDlg.h"

#include "format/DefaultFormat.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

enum class ChangedValues { Save, Discard, Keep };

ChangedValues AskAboutChanges(QWidget* owner, const QString& question) {
    QMessageBox box(QMessageBox::Question, owner->window()->windowTitle(), question,
                    QMessageBox::NoButton, owner);
    QPushButton* save = box.addButton(CPelorinDlg::tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(CPelorinDlg::tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(CPelorinDlg::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return ChangedValues::Save;
    if (box.clickedButton() == discard)
        return ChangedValues::Discard;
    return ChangedValues::Keep;
}

} // namespace

bool CPelorinDlg::MayLeaveValues(ValuesLeftFor reason) {
    if (!ValuesDiffer())
        return true;
    const QPointer<QWidget> focus = focusWidget();
    const QString question = reason == ValuesLeftFor::Opening
                                 ? tr("Save the changes to the format before opening another?")
                                 : tr("Save the changes to the format before closing?");
    switch (AskAboutChanges(this, question)) {
    case ChangedValues::Discard:
        return true;
    case ChangedValues::Save:
        // A save that was cancelled, failed, or stopped at a value too long for its box leaves
        // values that are in no file.
        if (SaveFormat() && !ValuesDiffer())
            return true;
        break;
    case ChangedValues::Keep:
        break;
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return false;
}

void CPelorinDlg::OnOK() {
    if (MayLeaveValues())
        TemplateDialog::OnOK();
}

void CPelorinDlg::OnCancel() {
    if (MayLeaveValues())
        TemplateDialog::OnCancel();
}

void CPelorinDlg::OnFileNew() {
    if (!MayLeaveValues())
        return;
    m_fields.SetFromRecord(kDefaultFormat);
    ShowFromSource(QString());
    m_status->clear();
}
