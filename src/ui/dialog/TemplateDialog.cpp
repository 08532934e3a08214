#include "ui/dialog/TemplateDialog.h"

#include <QPushButton>
#include <QShowEvent>

#include <utility>

TemplateDialog::TemplateDialog(QWidget* parent) : QDialog(parent) {}

void TemplateDialog::TakeControls(DialogControls controls) {
    m_controls = std::move(controls);
    if (auto* ok = qobject_cast<QPushButton*>(Control(kOkCommand)))
        connect(ok, &QPushButton::clicked, this, &TemplateDialog::accept);
    if (auto* cancel = qobject_cast<QPushButton*>(Control(kCancelCommand)))
        connect(cancel, &QPushButton::clicked, this, &TemplateDialog::reject);
}

QWidget* TemplateDialog::Control(int id) const {
    const auto found = m_controls.byControl.find(id);
    return found == m_controls.byControl.end() ? nullptr : found->second;
}

bool TemplateDialog::UpdateData(bool saveAndValidate) {
    if (saveAndValidate)
        return ReadBack();
    ShowValues();
    return true;
}

void TemplateDialog::accept() {
    OnOK();
}

void TemplateDialog::reject() {
    OnCancel();
}

bool TemplateDialog::OnInitDialog() {
    ShowValues();
    return true;
}

void TemplateDialog::OnOK() {
    if (ReadBack())
        QDialog::accept();
}

void TemplateDialog::OnCancel() {
    QDialog::reject();
}

void TemplateDialog::showEvent(QShowEvent* event) {
    // Only the program's own show counts: a window manager's show after a minimise is not an
    // opening.
    if (!m_initialised && !event->spontaneous()) {
        m_initialised = true;
        if (OnInitDialog() && m_controls.firstInTabOrder)
            m_controls.firstInTabOrder->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}
