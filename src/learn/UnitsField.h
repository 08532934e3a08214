#pragma once

#include "WeightField.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The unit text next to the weight: the widest run of positions, starting at most a few positions
// from the weight, whose text names a unit in every frame that shows a number (lb, kg, t, ton, oz,
// g, gm, in either case, with blanks), so that it stays fixed while the weight changes and
// changes when the units are switched.
struct UnitsField {
    bool found = false;
    int first = 0;
    int last = 0;
    std::map<std::string, std::size_t> texts; // each text seen, with its frames
    bool rightAligned = false;                // texts seen carry their blanks in front
};

UnitsField FindUnitsField(const std::vector<std::string>& frames, const std::vector<bool>& free,
                          const WeightField& weight);

// The Units value a unit text names ("kg " names Units kg; "t" the box whose default is "t  ",
// the one labelled "ton"), or nullptr when it names none.
std::string FormatFields::*UnitBoxOf(const std::string& text);
