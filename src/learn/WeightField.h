#pragma once

#include "format/FormatFields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Where the weight sits in frames of one length, and what it reads in each.
//
// The weight's positions hold only digits, blanks, a decimal point and a sign in every frame and
// change as the load changes; the field is the run of such positions around the digit that
// changes most, narrowed to the positions that change while the load moves (a tare figure beside
// the weight changes only when Tare is pressed), with fixed digits on its right and the blanks a
// right-aligned weight grows into on its left. A '-' that follows a digit inside the field is a
// mark, not a sign (some instruments mark motion or a tare that way).
struct WeightField {
    bool found = false;
    int first = 0;
    int last = 0;
    bool keptBase = false;   // the base's field, which holds everything seen
    std::vector<int> marks;  // positions inside the field where a '-' follows a digit
    bool signInside = false; // a leading '-' seen inside the field
    // Per frame: the field's text with its marks read as digits, and its value when the text
    // reads as a number.
    std::vector<std::string> texts;
    std::vector<std::optional<double>> values;
    std::string smallest; // texts of the smallest and largest values, for the evidence
    std::string largest;
    // A character fixed on every frame just left of the field, with digits that move with the load
    // on its left: a decimal comma, or digits split by another character. No format reads such a
    // weight as one number.
    std::optional<int> splitAt;
    char splitBy = 0;

    bool Holds(int position) const { return found && position >= first && position <= last; }
};

// Frames marked in `ignored` (over capacity) never shape the field; they are read with it, with
// no value.
WeightField FindWeightField(const std::vector<std::string>& frames, const FormatFields& base,
                            const std::vector<bool>& ignored = {});

// A weight text as a number: blanks, an optional sign, blanks, digits with at most one decimal
// point, blanks; at least one digit. Nothing when it does not read so (dashes, letters).
std::optional<double> ReadWeight(const std::string& text);
