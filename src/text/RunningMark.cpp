#include "RunningMark.h"

void HoldRunningMark() {}
