#include "CliRun.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kLongestRunMs = 60'000;
constexpr int kWaitMs = 10'000;
// The status of a child whose limit of open files could not be set.
constexpr int kNoLimitSet = 125;

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

namespace {

CliResult RunToItsEnd(QProcess& process, const QStringList& arguments,
                      const std::function<void(QProcess&)>& whileRunning) {
    process.start(QStringLiteral(PELORIN_CLI), arguments);
    CliResult result;
    if (!process.waitForStarted(kWaitMs)) {
        ADD_FAILURE() << "pelorin-cli did not start";
        return result;
    }
    if (whileRunning)
        whileRunning(process);
    if (!process.waitForFinished(kLongestRunMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pelorin-cli did not end within a minute";
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = Bytes(process.readAllStandardOutput());
    result.err = Bytes(process.readAllStandardError());
    return result;
}

} // namespace

CliResult RunCli(const QStringList& arguments, const std::function<void(QProcess&)>& whileRunning,
                 const QString& errorFile, const QString& workingFolder) {
    QProcess process;
    if (!errorFile.isEmpty())
        process.setStandardErrorFile(errorFile);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    return RunToItsEnd(process, arguments, whileRunning);
}

CliResult RunCliWithOpenFiles(rlim_t soft, rlim_t hard, const QStringList& arguments) {
    QProcess process;
    process.setChildProcessModifier([soft, hard] {
        const rlimit limit{soft, hard};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::_exit(kNoLimitSet);
    });
    return RunToItsEnd(process, arguments, {});
}

std::string PortLockFile(const std::string& portPath) {
    std::string name = portPath;
    std::replace(name.begin(), name.end(), '/', '_');
    for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                               "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        const std::string path = std::string(folder) + "/LCK.." + name;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0)
            return path;
    }
    return {};
}

bool EventuallyHolds(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

DeviceProgram::DeviceProgram(const QString& program, const QStringList& options,
                             const std::string& banner, const std::string& then)
    : m_process(std::make_unique<QProcess>()) {
    m_process->start(program, options);
    const std::string output = OutputOnceItHolds("\n" + then);
    const std::size_t at = output.find(banner);
    if (at == std::string::npos)
        throw std::runtime_error(program.toStdString() + " did not say where it is: " + output);
    const std::size_t start = at + banner.size();
    m_portPath =
        std::make_unique<UniquePortPath>(output.substr(start, output.find('\n', start) - start));
}

DisplayProgram::DisplayProgram(const QStringList& options)
    : DeviceProgram(QStringLiteral(VIRTUAL_DISPLAY), options, "Virtual MV481 display on ",
                    "Type this path") {}

ScaleProgram::ScaleProgram(const QStringList& options)
    : DeviceProgram(QStringLiteral(VIRTUAL_SCALE), options, "Virtual scale on ", "Open this path") {
}

DeviceProgram::~DeviceProgram() {
    m_process->terminate();
    if (!m_process->waitForFinished(kWaitMs))
        m_process->kill();
    m_process->waitForFinished();
}

std::string DeviceProgram::OutputOnceItHolds(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (m_output.find(text) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        m_process->waitForReadyRead(100);
        m_output += Bytes(m_process->readAllStandardOutput());
    }
    return m_output;
}

std::string DefaultMessage() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return EncodeFormat(fields);
}

FormatFields AlteredFields() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    const char* const oddTexts[] = {"\xE9\xFF ", "q\"b\\", "\x01x", "  "};
    std::size_t i = 0;
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            fields.*row.flag = fields.*row.flag ? 0 : 1;
        else if (i < std::size(oddTexts))
            fields.*row.text = oddTexts[i++];
        else
            fields.*row.text = std::to_string(100 + i++);
    }
    return fields;
}
