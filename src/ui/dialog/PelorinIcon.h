#pragma once

#include <QIcon>

// Icon 128, the program's icon: a 16 x 16 and a 32 x 32 image.
QIcon PelorinIcon();
