#pragma once

#include "ui/dialog/DialogItems.h"

#include <QDialog>

class QShowEvent;

// A modal dialog built from a dialog template. It finds its items by control number, runs
// OnInitDialog when it is first shown, and moves values between its members and its controls
// through UpdateData. Its OK and Cancel buttons, Enter, Escape and the close button all end in
// OnOK or OnCancel.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    // The item with this control number; nullptr when the template has none.
    QWidget* Control(int id) const;

    // false: shows every value in its control (ShowValues). true: reads the controls back
    // (ReadBack) and returns whether every value was taken.
    bool UpdateData(bool saveAndValidate = true);

public slots:
    void accept() override;
    void reject() override;

protected:
    explicit TemplateDialog(QWidget* parent);

    // Builds the template on the client (the dialog itself, or a widget inside it), its texts
    // translated in the context they are marked with, and wires the OK and Cancel buttons, where
    // the template has them.
    template <typename Items>
    void BuildTemplate(QWidget& client, int width, int height, const Items& items,
                       const char* context, const DialogWidgetMaker& makeOwn = {}) {
        TakeControls(BuildDialogItems(client, width, height, items, makeOwn, context));
    }

    // Runs once, when the dialog is first shown. Returning true puts the focus on the first
    // item in tab order.
    virtual bool OnInitDialog();
    // Reads the values back and, when that succeeds, ends the dialog with the OK result.
    virtual void OnOK();
    // Ends the dialog with the Cancel result.
    virtual void OnCancel();

    // The two directions of the dialog's data exchange; a dialog without values has neither.
    virtual void ShowValues() {}
    virtual bool ReadBack() { return true; }

    void showEvent(QShowEvent* event) override;

private:
    void TakeControls(DialogControls controls);

    DialogControls m_controls;
    bool m_initialised = false;
};
