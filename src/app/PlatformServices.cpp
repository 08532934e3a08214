#include "PlatformServices.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
// Windows Sockets 2 must come before anything that pulls in windows.h.
#include <winsock2.h>

#include <ole2.h>
#endif

SystemServices::~SystemServices() {
#ifdef Q_OS_WIN
    if (m_oleStarted)
        OleUninitialize();
    if (m_socketsStarted)
        WSACleanup();
#endif
}

bool SystemServices::InitSockets() {
#ifdef Q_OS_WIN
    WSADATA data;
    m_socketsStarted = WSAStartup(MAKEWORD(1, 1), &data) == 0;
#else
    m_socketsStarted = true;
#endif
    return m_socketsStarted;
}

bool SystemServices::InitOle() {
#ifdef Q_OS_WIN
    // S_FALSE (already started on this thread) counts as started and is balanced too.
    m_oleStarted = SUCCEEDED(OleInitialize(nullptr));
#else
    m_oleStarted = true;
#endif
    return m_oleStarted;
}
