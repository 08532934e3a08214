// Planted for the include check: up, from the format into the window.
#pragma once

#include "FieldList.h"
#include "format/FormatFields.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <string>
