// File, Open and File, Save do nothing yet; their own changes replace this file.
#include "PelorinDlg.h"

void CPelorinDlg::OnFileOpen() {}

void CPelorinDlg::OnFileSave() {}
