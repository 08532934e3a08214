#include "cli/terminal/InterruptSignal.h"

#include "cli/terminal/CliTexts.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<InterruptSignal*> watching{nullptr};
std::function<void(int)>* interruptedCall = nullptr;

// Runs on a thread the console starts for it; the call goes to the event loop's thread.
BOOL WINAPI OnControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (watching.load() == nullptr)
        return FALSE;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (watching.load() && interruptedCall)
                (*interruptedCall)(SIGINT);
        },
        Qt::QueuedConnection);
    return TRUE;
}

} // namespace

struct InterruptSignal::Watch {};

InterruptSignal::InterruptSignal(std::function<void(int)> interrupted)
    : m_interrupted(std::move(interrupted)) {
    interruptedCall = &m_interrupted;
    watching = this;
    SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptSignal::~InterruptSignal() {
    SetConsoleCtrlHandler(OnControl, FALSE);
    watching = nullptr;
    interruptedCall = nullptr;
}

std::string InterruptSignal::Cause(int) {
    return Utf8(CliTexts::tr("interrupted"));
}
