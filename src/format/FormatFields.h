#pragma once

#include <cstdint>
#include <string>

struct DefaultFormat;

// The values of one display format, in the order in which the main window exchanges them with
// its controls. Texts are 8-bit (one byte a character) and unbounded here: the entry limits are
// rules of the window, and a format file may bring any length.
struct FormatFields {
    std::string motionIndex;
    std::string motionLength;
    std::string motionFlagOn;
    std::string motionFlagOff;
    std::string polarityIndex;
    std::string polarityLength;
    std::string polarityNegative;
    std::string polarityPositive;
    std::string overcapIndex;
    std::string overcapLength;
    std::string overcapFlagOn;
    std::string overcapFlagOff;
    std::string centerZeroIndex;
    std::string centerZeroLength;
    std::string centerZeroFlagOn;
    std::string centerZeroFlagOff;
    std::string weightIndex;
    std::string weightLength;
    std::string weightDp;
    std::string weightSign;
    std::string modeIndex;
    std::string modeLength;
    std::string modeGross;
    std::string modeNet;
    std::string modeTare;
    std::int32_t noCase = 0;
    std::string unitsIndex;
    std::string unitsLength;
    std::string unitsLb;
    std::string unitsKg;
    std::string unitsTon;
    std::string unitsT;
    std::string unitsOz;
    std::string unitsGm;
    std::string unitsNone;
    std::string totalLength;
    std::string startMarker;
    std::string stopMarker;
    std::int32_t suppressLeadingZeros = 0;

    // Replaces every value with the one the record gives.
    void SetFromRecord(const DefaultFormat& record);

    bool operator==(const FormatFields& other) const;
    bool operator!=(const FormatFields& other) const { return !(*this == other); }
};
