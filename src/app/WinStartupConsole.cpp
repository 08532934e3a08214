#include "StartupConsole.h"

#include "ui/dialog/ApplicationName.h"

#include <QString>

#include <io.h>
#include <string>

#include <windows.h>

namespace {

bool LeadsSomewhere(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) != -1;
}

} // namespace

bool AnswersHaveAConsole(std::FILE* stream) {
    // Redirected to a file or a pipe: the stream has its handle already.
    if (LeadsSomewhere(stream))
        return true;
    // ERROR_ACCESS_DENIED: joined already, for the other stream.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return false;
    return std::freopen("CONOUT$", "w", stream) != nullptr && LeadsSomewhere(stream);
}

void ShowAnswerInBox(const std::string& utf8, bool error) {
    MessageBoxW(nullptr, QString::fromStdString(utf8).toStdWString().c_str(), ProgramTitle().toStdWString().c_str(),
                MB_OK | (error ? MB_ICONWARNING : MB_ICONINFORMATION));
}
