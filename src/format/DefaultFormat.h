#pragma once

#include <cstdint>

// The built-in format in its compact record form. The members stand in the order of the values
// of a format message, not in FormatFields order; every 8-bit member is signed except the byte
// that carries Mode Length (low 7 bits) and NoCase (bit 7).
struct DefaultFormat {
    std::int8_t startMarker;
    std::int8_t stopMarker;
    std::int8_t totalLength;
    std::int32_t suppressLeadingZeros;
    std::int8_t polarityIndex;
    std::int8_t polarityLength;
    std::int8_t polarityNegative;
    std::int8_t polarityPositive;
    std::int8_t modeIndex;
    std::uint8_t modeLengthNoCase;
    std::int8_t modeGross;
    std::int8_t modeNet;
    std::int8_t modeTare;
    std::int8_t motionIndex;
    std::int8_t motionLength;
    std::int8_t motionFlagOn;
    std::int8_t motionFlagOff;
    std::int8_t overcapIndex;
    std::int8_t overcapLength;
    std::int8_t overcapFlagOn;
    std::int8_t overcapFlagOff;
    std::int8_t centerZeroIndex;
    std::int8_t centerZeroLength;
    std::int8_t centerZeroFlagOn;
    std::int8_t centerZeroFlagOff;
    std::int8_t weightIndex;
    std::int8_t weightLength;
    std::int8_t weightDp;
    std::int8_t weightSign;
    std::int8_t unitsIndex;
    std::int8_t unitsLength;
    const char* unitsLb;
    const char* unitsKg;
    const char* unitsTon;
    const char* unitsT;
    const char* unitsOz;
    const char* unitsGm;
    const char* unitsNone;
};

// The record from which every new main window is filled.
extern const DefaultFormat kDefaultFormat;
