// Tools, Upload Record: the record file each Send adds a line to, chosen and shown.
#include "ui/mainwindow/PelorinDlg.h"

#include "ui/mainwindow/UploadRecordDlg.h"

void CPelorinDlg::OnUploadRecord() {
    CUploadRecordDlg dialog(this, m_remembered.recordFile);
    dialog.exec();
    if (dialog.RecordFile() == m_remembered.recordFile)
        return;
    m_remembered.recordFile = dialog.RecordFile();
    Remember();
}
