// Planted for the include check: Qt in a standard-C++ room.
#include "reading/FrameMarkers.h"
#include <QByteArray>
#include <vector>
