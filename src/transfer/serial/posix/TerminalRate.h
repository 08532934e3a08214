#pragma once

// Sets a terminal to settings with a rate in baud that has no constant of its own (Linux's
// termios2 with BOTHER), in one request. Apart from TerminalLine: the kernel's header for it
// defines a termios of its own, so the settings come as termios' fields (flags in the order
// input, output, control, local; the control characters, count of them).
struct TerminalFields {
    unsigned int flags[4];
    unsigned char lineDiscipline;
    const unsigned char* controlCharacters;
    unsigned int controlCharacterCount;
};

// False with errno set where the system refuses or has no such request.
bool SetTerminalWithRate(int descriptor, const TerminalFields& fields, int baudRate);
