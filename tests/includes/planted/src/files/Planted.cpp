// Planted for the include check: sideways, from files into reading.
#include "format/FormatFields.h"
#include "reading/FrameText.h"
