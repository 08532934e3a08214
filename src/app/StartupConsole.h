#pragma once

#include <cstdio>
#include <string>

// Where the answers to --help, --version and a refused command line go. On Windows the program
// has a window and no console of its own: when the stream leads nowhere, it is joined to the
// console of the program that started it (cmd, PowerShell); false when there is none (started
// from the Explorer or a shortcut). Elsewhere the stream is always there.
bool AnswersHaveAConsole(std::FILE* stream);

// The answer in a message box titled with the program's title, for a start with no console; an
// error gets the box's warning icon.
void ShowAnswerInBox(const std::string& utf8, bool error);
