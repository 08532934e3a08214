#pragma once

#include <QString>

// The application's name: the program file's name without its extension. It is the caption of
// the message boxes that have none of their own.
QString ApplicationName();
QString ApplicationNameFromPath(const QString& programPath);
