#include "StartupConsole.h"

bool AnswersHaveAConsole(std::FILE*) {
    return true;
}

void ShowAnswerInBox(const std::string&, bool) {}
