#pragma once

// The platform services that start-up brings up before the main window opens, in this order:
// Windows Sockets, then OLE. Elsewhere there is nothing to start and both succeed.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual bool InitSockets() = 0;
    virtual bool InitOle() = 0;
};

// The services of the platform the program runs on; releases what it started when destroyed.
class SystemServices : public PlatformServices {
public:
    SystemServices() = default;
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;
    ~SystemServices() override;

    bool InitSockets() override;
    bool InitOle() override;

private:
    bool m_socketsStarted = false;
    bool m_oleStarted = false;
};
