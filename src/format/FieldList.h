#pragma once

// The one declaration of a format's values. Everything else about them is derived from this list:
// the members of FormatFields and DefaultFormat, the built-in record's values, the field table
// and its count, SetFromRecord and the order of a format message.
//
// An X-macro rather than a constexpr table of rows with member pointers: the list also declares
// the members of FormatFields and DefaultFormat, which only the preprocessor can generate, so a
// new value is one new line here and not a member in two structs kept in step with a table.
//
// The rows stand in the order of a format message, which is also the declared order of the
// built-in record (its layout is fixed); NoCase has no position of its own and shares the Mode
// Length byte. The # column is the row in the field table, whose order is the main window's
// order of data exchange; the compiler checks that it numbers every row once.
//
// Columns: how the record holds and fills the value (FieldFill, below); the FormatFields member;
// the DefaultFormat member it is filled from; #; group; label; control number; maximum characters
// (0 for a flag); entry; the built-in default, in the record's own terms (a number, a text, or
// for Mode Length and NoCase their parts of the shared byte); then, on the row's second line, what
// the value holds as read against a frame (ValueMeaning): its kind, the reading a matching frame
// character or text gives (nullptr when it gives none), and its meaning in words.
//
// Labels are exact, "\r" breaking one over two lines. The Units defaults keep their trailing
// blanks; the "ton" box defaults to "t  " and the "t" box to "ton".

// clang-format off
#define PELORIN_FORMAT_FIELDS(X)                                                                                       \
    X(Number,     startMarker,          startMarker,          37, None,       "Start marker", 1007, 6, Any,    10,     \
      Code, nullptr, "the code of the character that opens the frame, at position 0")                                  \
    X(Number,     stopMarker,           stopMarker,           38, None,       "Stop marker",  1008, 6, Any,    13,     \
      Code, nullptr, "the code of the character that closes the frame")                                                \
    X(Number,     totalLength,          totalLength,          36, None,       "Total length", 1006, 2, Any,    20,     \
      Length, nullptr, "the frame's length in characters, start and stop marker included")                             \
    X(Flag,       suppressLeadingZeros, suppressLeadingZeros, 39, None,       "Suppress\rLeading Zeros", 1005, 0, Flag, 0, \
      Switch, nullptr, "a switch of the display that suppresses the weight's leading zeros")                           \
    X(Number,     polarityIndex,        polarityIndex,         5, Polarity,   "Index",        1034, 2, Digits, 0,      \
      Position, nullptr, "the position of the polarity character, counted from 0 at the start marker")                 \
    X(Number,     polarityLength,       polarityLength,        6, Polarity,   "Length",       1035, 1, Digits, 0,      \
      Length, nullptr, "how many characters the polarity takes; 0 leaves Polarity unused")                             \
    X(Number,     polarityNegative,     polarityNegative,      7, Polarity,   "Negative",     1036, 6, Any,    0,      \
      Code, "negative", "the code of the character that means a negative weight")                                      \
    X(Number,     polarityPositive,     polarityPositive,      8, Polarity,   "Positive",     1037, 6, Any,    0,      \
      Code, "positive", "the code of the character that means a positive weight")                                      \
    X(Number,     modeIndex,            modeIndex,            21, Mode,       "Index",        1029, 2, Digits, 3,      \
      Position, nullptr, "the position of the gross/net/tare character, counted from 0 at the start marker")           \
    X(ModeLength, modeLength,           modeLengthNoCase,     22, Mode,       "Length",       1030, 6, Digits, 1,      \
      Length, nullptr, "how many characters the mode takes; 0 leaves Mode unused")                                     \
    X(NoCase,     noCase,               modeLengthNoCase,     26, Mode,       "NoCase",       1009, 0, Flag,   1,      \
      Switch, nullptr, "when on, Gross, Net and Tare match a letter in either case")                                   \
    X(Number,     modeGross,            modeGross,            23, Mode,       "Gross",        1031, 6, Any,    71,     \
      Code, "gross", "the code of the character that means gross weight")                                              \
    X(Number,     modeNet,              modeNet,              24, Mode,       "Net",          1032, 6, Any,    78,     \
      Code, "net", "the code of the character that means net weight")                                                  \
    X(Number,     modeTare,             modeTare,             25, Mode,       "Tare",         1033, 6, Any,    84,     \
      Code, "tare", "the code of the character that means tare weight")                                                \
    X(Number,     motionIndex,          motionIndex,           1, Motion,     "Index",        1003, 2, Digits, 4,      \
      Position, nullptr, "the position of the motion character, counted from 0 at the start marker")                   \
    X(Number,     motionLength,         motionLength,          2, Motion,     "Length",       1026, 1, Digits, 1,      \
      Length, nullptr, "how many characters the motion indication takes; 0 leaves Motion unused")                      \
    X(Number,     motionFlagOn,         motionFlagOn,          3, Motion,     "Flag On",      1027, 6, Any,    77,     \
      Code, "on", "the code of the character that means in motion")                                                    \
    X(Number,     motionFlagOff,        motionFlagOff,         4, Motion,     "Flag Off",     1028, 6, Any,    32,     \
      Code, "off", "the code of the character that means stable")                                                      \
    X(Number,     overcapIndex,         overcapIndex,          9, Overcap,    "Index",        1038, 2, Digits, 1,      \
      Position, nullptr, "the position of the over-capacity character, counted from 0 at the start marker")            \
    X(Number,     overcapLength,        overcapLength,        10, Overcap,    "Length",       1039, 1, Digits, 1,      \
      Length, nullptr, "how many characters the over-capacity indication takes; 0 leaves Overcap unused")              \
    X(Number,     overcapFlagOn,        overcapFlagOn,        11, Overcap,    "Flag On",      1040, 6, Any,    79,     \
      Code, "on", "the code of the character that means over capacity")                                                \
    X(Number,     overcapFlagOff,       overcapFlagOff,       12, Overcap,    "Flag Off",     1041, 6, Any,    0,      \
      Code, "off", "the code of the character that means within capacity")                                             \
    X(Number,     centerZeroIndex,      centerZeroIndex,      13, CenterZero, "Index",        1042, 2, Digits, 1,      \
      Position, nullptr, "the position of the centre-of-zero character, counted from 0 at the start marker")           \
    X(Number,     centerZeroLength,     centerZeroLength,     14, CenterZero, "Length",       1043, 1, Digits, 1,      \
      Length, nullptr, "how many characters the centre-of-zero indication takes; 0 leaves CenterZero unused")          \
    X(Number,     centerZeroFlagOn,     centerZeroFlagOn,     15, CenterZero, "Flag On",      1044, 6, Any,    90,     \
      Code, "on", "the code of the character that means at the centre of zero")                                        \
    X(Number,     centerZeroFlagOff,    centerZeroFlagOff,    16, CenterZero, "Flag Off",     1045, 6, Any,    0,      \
      Code, "off", "the code of the character that means away from the centre of zero")                                \
    X(Number,     weightIndex,          weightIndex,          17, Weight,     "Index",        1004, 2, Digits, 6,      \
      Position, nullptr, "the position of the first weight character, counted from 0 at the start marker")             \
    X(Number,     weightLength,         weightLength,         18, Weight,     "Length",       1055, 2, Digits, 10,     \
      Length, nullptr, "how many characters the weight takes, sign and decimal point included; 0 leaves Weight unused") \
    X(Number,     weightDp,             weightDp,             19, Weight,     "Dp",           1056, 6, Any,    69,     \
      Number, nullptr, "a number given to the display for the decimal point, written like a code; "                    \
      "this program gives it no meaning and sends it as it stands")                                                    \
    X(Number,     weightSign,           weightSign,           20, Weight,     "Sign",         1057, 6, Any,    69,     \
      Number, nullptr, "a number given to the display for the sign, written like a code; "                             \
      "this program gives it no meaning and sends it as it stands")                                                    \
    X(Number,     unitsIndex,           unitsIndex,           27, Units,      "Index",        1046, 2, Digits, 16,     \
      Position, nullptr, "the position of the first unit character, counted from 0 at the start marker")               \
    X(Number,     unitsLength,          unitsLength,          28, Units,      "Length",       1047, 1, Digits, 3,      \
      Length, nullptr, "how many characters the unit text takes; 0 leaves Units unused")                               \
    X(Text,       unitsLb,              unitsLb,              29, Units,      "lb",           1048, 9, Any,    "lb ",  \
      UnitText, "lb", "the text that stands for lb in the frame")                                                      \
    X(Text,       unitsKg,              unitsKg,              30, Units,      "kg",           1049, 9, Any,    "kg ",  \
      UnitText, "kg", "the text that stands for kg in the frame")                                                      \
    X(Text,       unitsTon,             unitsTon,             31, Units,      "ton",          1050, 9, Any,    "t  ",  \
      UnitText, "ton", "the text that stands for ton in the frame "                                                    \
      "(SMA frames write the metric tonne as \"t\" and two blanks)")                                                   \
    X(Text,       unitsT,               unitsT,               32, Units,      "t",            1051, 9, Any,    "ton",  \
      UnitText, "t", "the text that stands for t in the frame "                                                        \
      "(SMA frames write the metric tonne as \"t\" and two blanks, which the defaults "                                \
      "give to Units ton)")                                                                                            \
    X(Text,       unitsOz,              unitsOz,              33, Units,      "oz",           1052, 9, Any,    "oz ",  \
      UnitText, "oz", "the text that stands for oz in the frame")                                                      \
    X(Text,       unitsGm,              unitsGm,              34, Units,      "gm",           1053, 9, Any,    "g  ",  \
      UnitText, "gm", "the text that stands for gm in the frame")                                                      \
    X(Text,       unitsNone,            unitsNone,            35, Units,      "None",         1054, 9, Any,    "   ",  \
      UnitText, "None", "the text that stands for no unit in the frame")
// clang-format on

// How a value is held in the record and filled from it (every kind but NoCase also says how the
// value stands in a format message):
// - Number: an 8-bit signed member, filled as its decimal text; verbatim in the message.
// - ModeLength: the low 7 bits of an unsigned byte shared with NoCase, as decimal text; in the
//   message, folded with NoCase when that is set.
// - NoCase: bit 7 of that byte, as 0 or 1; no position of its own.
// - Text: a reference to a constant text, copied exactly; verbatim in the message.
// - Flag: a 32-bit signed member, copied unchanged; "1" or "0" in the message.
enum class FieldFill { Number, ModeLength, NoCase, Text, Flag };

// The byte that the record and a format message share between Mode Length and NoCase.
inline constexpr int kModeLengthMask = 0x7F;
inline constexpr int kNoCaseBit = 0x80;
