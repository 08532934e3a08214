#pragma once

#include <QString>
#include <QStringList>

// What is wrong with a Qt Linguist .ts file's entries: an entry left unfinished (a new text), one
// whose source has gone from the code (vanished, obsolete), a count without plural forms ("%1
// characters" not marked counted), an empty translation or plural form, or one whose
// placeholders (%1 to %9, %n) or access-key marks ("&") differ from its source. One line per
// fault, naming the entry.
QStringList TsProblems(const QString& tsXml);
