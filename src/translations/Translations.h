#pragma once

class QCoreApplication;

// Installs the program's translation for the system locale (the first of the user's languages
// that the program has), and Qt's own for the same language (standard buttons, the file
// dialog) when the system has it. Nothing is installed for English or a language the program
// does not have: the texts are then the English sources as they stand. Returns the language's
// name ("de", "es") or an empty text.
const char* InstallTranslations(QCoreApplication& application);
