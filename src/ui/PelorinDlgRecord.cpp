// Tools, Upload Record: the record file each Send adds a line to, chosen and shown.
#include "PelorinDlg.h"

#include "UploadRecordDlg.h"

void CPelorinDlg::OnUploadRecord() {
    CUploadRecordDlg dialog(this, m_remembered.recordFile);
    dialog.exec();
    if (dialog.RecordFile() == m_remembered.recordFile)
        return;
    m_remembered.recordFile = dialog.RecordFile();
    Remember();
}
