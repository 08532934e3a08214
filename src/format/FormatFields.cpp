#include "FormatFields.h"

#include "DefaultFormat.h"
#include "FieldTable.h"

#include <string>

void FormatFields::SetFromRecord(const DefaultFormat& r) {
    // std::to_string of a signed value is printf's "%d": no padding, a minus sign when negative.
    auto number = [](int value) { return std::to_string(value); };

    startMarker = number(r.startMarker);
    stopMarker = number(r.stopMarker);
    totalLength = number(r.totalLength);
    suppressLeadingZeros = r.suppressLeadingZeros;
    polarityIndex = number(r.polarityIndex);
    polarityLength = number(r.polarityLength);
    polarityNegative = number(r.polarityNegative);
    polarityPositive = number(r.polarityPositive);
    modeIndex = number(r.modeIndex);
    modeLength = number(r.modeLengthNoCase & 0x7F);
    noCase = (r.modeLengthNoCase & 0x80) ? 1 : 0;
    modeGross = number(r.modeGross);
    modeNet = number(r.modeNet);
    modeTare = number(r.modeTare);
    motionIndex = number(r.motionIndex);
    motionLength = number(r.motionLength);
    motionFlagOn = number(r.motionFlagOn);
    motionFlagOff = number(r.motionFlagOff);
    overcapIndex = number(r.overcapIndex);
    overcapLength = number(r.overcapLength);
    overcapFlagOn = number(r.overcapFlagOn);
    overcapFlagOff = number(r.overcapFlagOff);
    centerZeroIndex = number(r.centerZeroIndex);
    centerZeroLength = number(r.centerZeroLength);
    centerZeroFlagOn = number(r.centerZeroFlagOn);
    centerZeroFlagOff = number(r.centerZeroFlagOff);
    weightIndex = number(r.weightIndex);
    weightLength = number(r.weightLength);
    weightDp = number(r.weightDp);
    weightSign = number(r.weightSign);
    unitsIndex = number(r.unitsIndex);
    unitsLength = number(r.unitsLength);
    unitsLb = r.unitsLb;
    unitsKg = r.unitsKg;
    unitsTon = r.unitsTon;
    unitsT = r.unitsT;
    unitsOz = r.unitsOz;
    unitsGm = r.unitsGm;
    unitsNone = r.unitsNone;
}

bool FormatFields::operator==(const FormatFields& other) const {
    for (const FieldRow& row : kFieldTable) {
        if (row.isFlag() ? this->*row.flag != other.*row.flag : this->*row.text != other.*row.text)
            return false;
    }
    return true;
}
