// Tools, Frame Check: runs the Frame Check dialog over the window's values and puts what it
// changed into the boxes.
#include "ui/mainwindow/PelorinDlg.h"

#include "format/FieldTable.h"
#include "text/Latin1Text.h"
#include "ui/dialog/EntryValidator.h"
#include "ui/framecheck/FrameCheckDlg.h"

#include <QLineEdit>

void CPelorinDlg::OnFrameCheck() {
    // A value too long for its box has been reported by now; the dialog starts from the boxes as
    // they stand, which is what the next read-back takes.
    UpdateData(true);
    const FormatFields shown = ShownFields();
    CFrameCheckDlg dialog(shown, this, m_remembered.frameCheck);
    const int result = dialog.exec();
    m_remembered.frameCheck = dialog.Memory();
    Remember();
    if (result != QDialog::Accepted)
        return;
    // Only the changed values go into their boxes, as typing would put them there: the format
    // takes them at the next read-back.
    for (const FieldRow& row : kFieldTable) {
        if (!row.IsFlag() && dialog.Fields().*row.text != shown.*row.text)
            ShowEntryText(static_cast<QLineEdit*>(Control(row.control)),
                          FromLatin1Text(dialog.Fields().*row.text));
    }
}
