// Planted for the include check: a folder inside a room is no room of its own until the table
// names it.
#include "transfer/SerialControl.h"
