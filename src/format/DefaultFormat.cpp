#include "DefaultFormat.h"

const DefaultFormat kDefaultFormat = {
    10,                      // start marker: LF
    13,                      // stop marker: CR
    20,                      // total length
    0,                       // suppress leading zeros: off
    0,     0,     0,     0,  // polarity index, length, negative, positive
    3,                       // mode index
    0x81,                    // mode length 1, NoCase on
    71,    78,    84,        // mode gross 'G', net 'N', tare 'T'
    4,     1,     77,    32, // motion index, length, on 'M', off ' '
    1,     1,     79,    0,  // overcap index, length, on 'O', off
    1,     1,     90,    0,  // center zero index, length, on 'Z', off
    6,     10,    69,    69, // weight index, length, dp, sign
    16,    3,                // units index, length
    "lb ", "kg ", "t  ", "ton", "oz ", "g  ", "   ",
};
