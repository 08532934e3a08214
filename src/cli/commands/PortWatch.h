#pragma once

#include "transfer/serial/AvailablePorts.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The lines for the ports that went and came between two looks at the machine's ports: "-" for
// each that went, then "+" for each that came, each with name, device path, description,
// manufacturer and serial number separated by tabs; or one JSON object a line with "change"
// ("removed", "added") and the keys of `ports --json`. A port whose facts changed goes and comes.
std::string PortChanges(const std::vector<AvailablePort>& before,
                        const std::vector<AvailablePort>& after, bool json);

// `ports --watch`: the ports the Send Format dialog would add to COM1 to COM10, first as they are,
// then each change as the look-ups about once a second find it, until Ctrl+C, SIGTERM or SIGHUP.
class PortWatch {
public:
    using Lister = std::function<std::vector<AvailablePort>()>;
    // Writes lines; returns 0, or the errno of the failure.
    using OutputWriter = std::function<int(const std::string&)>;

    static constexpr std::chrono::milliseconds kLookUpInterval{1000};

    PortWatch(Lister list, bool json, OutputWriter write,
              std::chrono::milliseconds interval = kLookUpInterval);

    // Watches until interrupted: 0 after Ctrl+C, the signal's exit status after another; 1 when a
    // write failed (the output is gone), with its errno in WriteFailure().
    int Run();
    void Interrupt(int signal);
    int WriteFailure() const { return m_writeFailure; }

private:
    void LookUp();

    Lister m_list;
    bool m_json;
    OutputWriter m_write;
    QTimer m_timer;
    QEventLoop m_loop;
    std::vector<AvailablePort> m_ports;
    int m_status = 0;
    int m_writeFailure = 0;
    bool m_ended = false; // also when it ended before the loop ran
};
