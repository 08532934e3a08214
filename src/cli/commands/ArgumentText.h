#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>

// The program's arguments as QStrings that keep every byte. On POSIX systems an argument is
// bytes, which Qt decodes as UTF-8 and where it finds none, puts U+FFFD instead: a file named
// "caf\xE9.mv4" in Latin-1 could not be opened. Here each byte that is not part of UTF-8 becomes
// a lone surrogate U+DC80 + byte instead, which ArgumentBytes turns back into that byte. On
// Windows Qt's own arguments, read from the wide command line, lose nothing.
QStringList ProgramArguments(int argc, char** argv);

// The bytes of an argument for the system's calls (a path): exactly those of the command line;
// on Windows its UTF-8, never the ANSI code page, which has no letter for most names.
std::string ArgumentBytes(const QString& argument);

// The path those bytes name: on Windows the UTF-16 name for the wide calls, elsewhere the bytes.
std::filesystem::path ArgumentPath(const std::string& bytes);

// A path's bytes for a message: UTF-8 as it stands; a byte that is not part of UTF-8 and a
// control character as \xHH.
std::string ShownPath(std::string_view bytes);
