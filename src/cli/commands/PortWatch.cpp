#include "cli/commands/PortWatch.h"

#include "cli/commands/PortListing.h"
#include "cli/terminal/InterruptSignal.h"

#include "format/JsonString.h"
#include "format/Latin1.h"
#include "transfer/PortMapping.h"

#include <algorithm>
#include <csignal>

namespace {

bool Same(const AvailablePort& a, const AvailablePort& b) {
    return a.name == b.name && a.devicePath == b.devicePath && a.description == b.description &&
           a.manufacturer == b.manufacturer && a.serialNumber == b.serialNumber;
}

bool Holds(const std::vector<AvailablePort>& ports, const AvailablePort& port) {
    return std::any_of(ports.begin(), ports.end(),
                       [&port](const AvailablePort& other) { return Same(port, other); });
}

std::string ChangeLine(const AvailablePort& port, bool added, bool json) {
    if (!json)
        return (added ? "+\t" : "-\t") + PortsTable({port});
    const std::string object = PortsJson({port});
    // One object of the one-port array, on its line, with the change first.
    const std::size_t open = object.find('{');
    const std::size_t close = object.rfind('}');
    return std::string("{\"change\": ") + (added ? "\"added\"" : "\"removed\"") + ", " +
           object.substr(open + 1, close - open) + "\n";
}

// The ports the dialog's list adds to COM1 to COM10, which stand for their devices themselves.
std::vector<AvailablePort> Detected(const std::vector<AvailablePort>& ports) {
    std::vector<AvailablePort> detected;
    for (const AvailablePort& port : ports)
        if (!IsFixedPortDevice(port.devicePath))
            detected.push_back(port);
    return detected;
}

} // namespace

std::string PortChanges(const std::vector<AvailablePort>& before,
                        const std::vector<AvailablePort>& after, bool json) {
    std::string lines;
    for (const AvailablePort& port : before)
        if (!Holds(after, port))
            lines += ChangeLine(port, false, json);
    for (const AvailablePort& port : after)
        if (!Holds(before, port))
            lines += ChangeLine(port, true, json);
    return lines;
}

PortWatch::PortWatch(Lister list, bool json, OutputWriter write, std::chrono::milliseconds interval)
    : m_list(std::move(list)), m_json(json), m_write(std::move(write)) {
    m_timer.setInterval(interval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { LookUp(); });
}

int PortWatch::Run() {
    LookUp();
    if (!m_ended) {
        m_timer.start();
        m_loop.exec();
    }
    m_timer.stop();
    return m_status;
}

void PortWatch::Interrupt(int signal) {
    m_status = signal == SIGINT ? 0 : InterruptSignal::ExitStatus(signal);
    m_ended = true;
    m_loop.quit();
}

void PortWatch::LookUp() {
    std::vector<AvailablePort> now = Detected(m_list());
    const std::string lines = PortChanges(m_ports, now, m_json);
    m_ports = std::move(now);
    if (lines.empty())
        return;
    if (const int error = m_write(lines); error != 0) {
        m_writeFailure = error;
        m_status = 1;
        m_ended = true;
        m_loop.quit();
    }
}
