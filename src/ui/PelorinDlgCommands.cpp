// File, Open, File, Save and Send do nothing yet; their own changes replace this file.
#include "PelorinDlg.h"

void CPelorinDlg::OnFileOpen() {}

void CPelorinDlg::OnFileSave() {}

void CPelorinDlg::OnSend() {}
