#pragma once

#include <QString>

// The application's name: the program file's name without its extension. It is the caption of
// the message boxes that have none of their own.
QString ApplicationName();
QString ApplicationNameFromPath(const QString& programPath);

// The program's title, as its main window shows it: the caption of the boxes it shows itself, so
// that a box on the task bar says whose it is.
QString ProgramTitle();
