#pragma once

#include "CommandLine.h"
#include "PtyMaster.h"
#include "SignalStop.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// The whole of a virtual device program: reads the command line with parse, answers --help,
// --version and errors with help, then makes the device on a new pseudo-terminal, tells where it is
// through announce(path, options) and runs it until Ctrl+C or SIGTERM. Returns the exit status; a
// failure is printed after the program's name.
template <typename Device, typename Listener, typename Parse, typename Announce>
int RunDeviceProgram(const char* program, int argc, char** argv, Parse parse, const char* help,
                     Announce announce) {
    const auto parsed = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = AnswerHelpOrError(program, parsed, help))
        return *status;
    Listener listener;
    try {
        PtyMaster pty;
        Device device(pty.Fd(), parsed.options, listener);
        const StopOnSignals stopper(device);
        announce(pty.SlavePath(), parsed.options);
        device.Run();
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
