#pragma once

#include <QString>
#include <string>

// The program's texts are 8-bit, one byte a character; Latin-1 maps each byte to the character
// of the same code and back, so a text survives a trip through a widget unchanged.
QString FromLatin1Text(const std::string& text);
QString FromLatin1Text(const char* text); // nullptr gives an empty text
std::string ToLatin1Text(const QString& text);

// True when the character has an 8-bit form.
bool IsLatin1(QChar c);
