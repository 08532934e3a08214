#pragma once

#include "coretext/CoreText.h"

#include <cstddef>
#include <string>
#include <string_view>

// A frame written as text, the way technicians copy it from manuals: escapes \r, \n, \t, \\ and
// \xHH (two hexadecimal digits), and control names in angle brackets (<LF>, <CR>, <STX>, <SP>,
// every ASCII control name, in any case). Every other character stands for itself. A "<" that
// opens a name-like word ("<" letter, letters or digits, ">") must name a control: "<CF>" is an
// error, not five characters, so a typo is never read silently; "<" elsewhere is plain.
//
// Every text here is 8-bit (Latin-1), like every other text of the format.

struct FrameTextParse {
    std::string bytes;
    CoreText error;          // empty when the text was read; otherwise a sentence for people
    std::size_t errorOffset; // where the fault starts in the text, counted from 0

    bool Ok() const { return error.empty(); }
};

FrameTextParse ParseFrameText(std::string_view text);

// The bytes as text that ParseFrameText reads back to the same bytes, in plain ASCII: control
// characters by name, a backslash as \\, bytes 0x80 to 0xFF and a "<" that would open a name as
// \xHH.
std::string FrameEscapeForm(std::string_view bytes);

// The mark that shows a space: a middle dot (U+00B7), which Latin-1 has.
inline constexpr char kVisibleSpace = '\xB7';

// The bytes for people to look at: a control character as its name ("<LF>"), a space as the
// visible mark, every other byte as its Latin-1 character. Not meant to be read back.
std::string FrameDisplayForm(std::string_view bytes);

// One byte as FrameDisplayForm shows it, for one cell of a ruler.
std::string ByteDisplay(unsigned char byte);

// One character named in a sentence: "<LF>", "space", or the character in quotes ("'M'").
CoreText CharacterNameText(unsigned char byte);
std::string CharacterName(unsigned char byte); // in English

// A frame marker as a technician reads it in a manual: its control name ("LF", "STX"), "SP" for
// a space, the escape of a C1 control or the no-break space (which show nothing), or else the
// character itself.
std::string MarkerName(unsigned char code);

// The ASCII name of a control character (0 to 31 and 127): "NUL", ..., "US", "DEL"; nullptr for
// every other byte.
const char* ControlName(unsigned char byte);
