#include "support/Ser2netRun.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The ports of 127.0.0.1 in the listening state, from the kernel's table.
std::set<std::uint16_t> ListeningPorts() {
    std::ifstream table("/proc/net/tcp");
    std::set<std::uint16_t> ports;
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        constexpr const char* kLoopback = "0100007F:";
        if (state == "0A" && local.rfind(kLoopback, 0) == 0)
            ports.insert(static_cast<std::uint16_t>(std::stoul(local.substr(9), nullptr, 16)));
    }
    return ports;
}

} // namespace

std::vector<std::uint16_t> FreeLocalPorts(std::size_t count) {
    // Each socket stays bound until all are chosen, so that no port is chosen twice.
    std::vector<int> sockets;
    std::vector<std::uint16_t> ports;
    for (std::size_t i = 0; i < count; ++i) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (s >= 0)
            sockets.push_back(s);
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            break;
        ports.push_back(ntohs(address.sin_port));
    }
    for (const int s : sockets)
        ::close(s);
    if (ports.size() != count)
        throw std::runtime_error("not enough free TCP ports on 127.0.0.1");
    return ports;
}

Ser2netRun::Ser2netRun(Protocol protocol, const std::vector<Line>& lines) : m_protocol(protocol) {
    char folder[] = "/tmp/pelorin-ser2net-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for ser2net");
    m_folder = folder;
    // A port free when chosen can be taken before ser2net binds it (another test's connection
    // gets it as its own port), and ser2net then runs on without listening: it starts again on
    // other ports.
    for (int attempt = 0; attempt < 4; ++attempt)
        if (Start(lines))
            return;
    throw std::runtime_error("ser2net did not listen on the ports chosen, four times");
}

bool Ser2netRun::Start(const std::vector<Line>& lines) {
    std::ofstream config(m_folder + "/ser2net.yaml");
    config << "%YAML 1.1\n---\n";
    m_ports = FreeLocalPorts(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        config << "connection: &line" << i << "\n"
               << "  accepter: "
               << (m_protocol == Protocol::Rfc2217 ? "telnet(rfc2217),tcp," : "tcp,")
               << "127.0.0.1," << m_ports[i] << "\n"
               << "  connector: serialdev," << lines[i].device << "," << lines[i].settings
               << ",local\n";
        if (lines[i].newConnectionWins)
            config << "  options:\n    kickolduser: true\n";
    }
    config.close();
    m_pid = ::fork();
    if (m_pid == 0) {
        const std::string log = m_folder + "/ser2net.log";
        std::freopen(log.c_str(), "w", stdout);
        std::freopen(log.c_str(), "a", stderr);
        const std::string configFile = m_folder + "/ser2net.yaml";
        const std::string pidFile = m_folder + "/ser2net.pid";
        ::execlp("ser2net", "ser2net", "-n", "-u", "-c", configFile.c_str(), "-P", pidFile.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const std::set<std::uint16_t> listening = ListeningPorts();
        bool all = true;
        for (const std::uint16_t port : m_ports)
            all = all && listening.count(port) > 0;
        if (all)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            std::ifstream log(m_folder + "/ser2net.log");
            throw std::runtime_error("ser2net ended at once: " +
                                     std::string(std::istreambuf_iterator<char>(log), {}));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// ser2net may wait on SIGTERM for a serial port to drain: nothing of it is needed afterwards.
Ser2netRun::~Ser2netRun() {
    Kill();
    for (const char* file : {"/ser2net.yaml", "/ser2net.log", "/ser2net.pid"})
        ::unlink((m_folder + file).c_str());
    ::rmdir(m_folder.c_str());
}

std::string Ser2netRun::Url(std::size_t line) const {
    return std::string(m_protocol == Protocol::Rfc2217 ? "rfc2217://" : "socket://") +
           "127.0.0.1:" + std::to_string(Port(line));
}

void Ser2netRun::Kill() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
