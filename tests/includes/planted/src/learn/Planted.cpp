// Planted for the include check: the learner reaches into the window.
#include "capture/FrameSplitter.h"
#include "ui/framecheck/FrameCheckDlg.h"
