// Send: hands the window's format to a new Send Format dialog and runs it over the window.
#include "PelorinDlg.h"

#include "SendFormatDlg.h"
#include "format/FormatMessage.h"

void CPelorinDlg::OnSend() {
    CSendFormatDlg dialog(this);
    // A value too long for its box has been reported by now; the upload goes on with the values
    // as the read-back left them.
    UpdateData(true);
    dialog.SetMessage(EncodeFormat(m_fields));
    // However the dialog ends, the window shows nothing more.
    dialog.exec();
}
