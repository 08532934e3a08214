#pragma once

// The program from its entry to its end: the command line is read before anything else, so that
// --help and --version answer without a display; then one application object, start-up, and the
// end once the main window has closed. Qt is given the program name alone, so no argument of Qt's
// own can change how the program starts. Returns the exit status.
int PelorinMain(int argc, char** argv);
