#pragma once

#include "transfer/serial/posix/PosixSerialControl.h"

#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
#include "support/SerialControlSuite.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The POSIX control on a fresh pty.
struct PtyLine : PtyPeer {
    using Control = PosixSerialControl;
    std::string PortName() const { return PortPath(); }
    // A path, whole or from the current folder (a name with a '/' in it is one); a bare name
    // lives in /dev, which only the mapping's own test can show.
    static std::vector<PortNaming> PortNamings(const PtyLine& line) {
        std::vector<PortNaming> namings;
        const std::string relative = std::filesystem::path(line.DevicePath())
                                         .lexically_relative(std::filesystem::current_path());
        for (const std::string& name : {line.DevicePath(), relative})
            namings.push_back(
                {name, [name](SerialControl& control) { control.SetPortName(name); }});
        return namings;
    }
    static std::vector<MissingPort> MissingPorts() {
        return {{"/dev/ttyPelorinMissing",
                 {"/dev/ttyPelorinMissing", "No such file or directory", "no such port"}}};
    }
    static bool Ready(PosixSerialControl&) { return true; }
    static constexpr bool kTakesInputInAHandler = true;
    static constexpr bool kHasPortNumbers = true;
    // The control's buffer holds what it has read; it looked at its threshold as it read.
    static bool Taken(PosixSerialControl& control, std::size_t characters) {
        return RunUntil([&] { return control.Waiting() >= characters; },
                        serial_control_suite::kPatienceMs) &&
               RunPast(std::chrono::milliseconds(0));
    }
};
