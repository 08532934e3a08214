#pragma once

#include <QString>

#include <string>
#include <vector>

// What the program's command line asks for, read without side effects and before there is any
// window or display: the window (with a format file to open, or none), the usage, the version,
// or a command line that cannot be used.
struct StartupRequest {
    enum class Action { RunWindow, ShowHelp, ShowVersion, ResetSettings, Refuse };
    Action action = Action::RunWindow;
    std::string path;  // RunWindow: the format file to open first; empty for none
    std::string error; // Refuse: what is wrong with the command line
};

// `arguments` leaves the program's name out. One argument that is not an option names a file;
// after "--" every argument does.
StartupRequest ReadStartupArguments(const std::vector<std::string>& arguments);

// Answers a request for the usage, the version, forgetting the settings or a refusal as a
// command-line program does: the text on standard output (0, or 1 when it cannot be written, with
// a line on standard error), the settings forgotten (0, or 1 with a line on standard error), a
// refusal with a hint on standard error (2). On Windows, where the program has no console of its
// own, the answer goes to the console of the program that started it, or into a message box when
// there is none. Returns -1 for a request to run the window.
int AnswerStartupRequest(const StartupRequest& request);

// The arguments after the program's name, each as the system holds it: the bytes on POSIX
// systems, on Windows the UTF-8 of the wide command line.
std::vector<std::string> StartupArgumentList(int argc, char** argv);

// A name from that list as text.
QString StartupPath(const std::string& argument);

extern const char* const kStartupUsage;
