// Planted for the include check: up, from reading into capture.
#include "capture/FrameSplitter.h"
#include "format/FieldTable.h"
