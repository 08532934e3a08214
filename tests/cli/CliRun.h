#pragma once

#include "support/UniquePortPath.h"

#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

// What one run of pelorin-cli gave.
struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs pelorin-cli with the arguments to its end (a minute at most: a hang fails the test).
// whileRunning, when given, is called once the program has started. With errorFile, standard
// error goes there instead (and err stays empty). It runs in workingFolder when one is given.
CliResult RunCli(const QStringList& arguments,
                 const std::function<void(QProcess&)>& whileRunning = {},
                 const QString& errorFile = {}, const QString& workingFolder = {});

// RunCli with the limit of open files set to soft and hard in the child before pelorin-cli starts
// (status 125 when it cannot be set).
CliResult RunCliWithOpenFiles(rlim_t soft, rlim_t hard, const QStringList& arguments);

// The lock file the serial layer holds for a port opened by its path, where one exists; empty
// when there is none. Qt names it after the path, with '_' for '/', in the first lock folder it
// can use.
std::string PortLockFile(const std::string& portPath);

// Waits for a state outside the program (a file's existence); false after ten seconds.
bool EventuallyHolds(const std::function<bool()>& condition);

// A virtual device on a pseudo-terminal running as its own program for the lifetime of the
// object, reached through a name of its own (see UniquePortPath). It prints "<banner><device>" on
// a line of its own, then a line beginning with `then`.
class DeviceProgram {
public:
    DeviceProgram(const QString& program, const QStringList& options, const std::string& banner,
                  const std::string& then);
    ~DeviceProgram();
    DeviceProgram(const DeviceProgram&) = delete;
    DeviceProgram& operator=(const DeviceProgram&) = delete;

    const std::string& Path() const { return m_portPath->Path(); }
    // Everything it has printed so far; waits up to ten seconds for the text to appear.
    std::string OutputOnceItHolds(const std::string& text);

private:
    std::unique_ptr<QProcess> m_process;
    std::string m_output;
    std::unique_ptr<UniquePortPath> m_portPath;
};

// A copy of mv481-virtual-display.
class DisplayProgram : public DeviceProgram {
public:
    explicit DisplayProgram(const QStringList& options = {});
};

// A copy of pelorin-virtual-scale.
class ScaleProgram : public DeviceProgram {
public:
    explicit ScaleProgram(const QStringList& options = {});
};

#include "format/FormatFields.h"

std::string DefaultMessage();

// A format in which every value differs from the default, with quotes, backslashes, a control
// character, Latin-1 letters and trailing blanks among its texts; NoCase off, so that Mode Length
// travels verbatim.
FormatFields AlteredFields();
