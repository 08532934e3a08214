#pragma once

class QCoreApplication;

// Installs the program's translation for the system locale (the first of the user's languages
// that the program has, LANGUAGE's list first), and Qt's own for the same language (standard
// buttons, the file dialog), both built into the program. For English or a language the program
// does not have, the English catalogue: the sources as they stand, counted texts in their
// English plural forms. Returns the language's name ("de", "es") or an empty text.
const char* InstallTranslations(QCoreApplication& application);
