#pragma once

#include "format/FieldTable.h"

#include <QColor>
#include <QPalette>

// Colours that mark things on whatever palette the desktop gives, light or dark: each tint is
// given as it shows on a white base and is darkened by most of how much darker than white the
// palette's base is, so that it stays a light pastel on a light palette and becomes a deep shade
// on a dark one; text on it takes the palette's own text colour where that keeps WCAG's 4.5:1
// contrast, black or white otherwise.

// A group's colour on the ruler, under its name and in the table of groups.
QColor GroupTint(FieldGroup group, const QPalette& palette);
// The background of a box whose value is a problem.
QColor ProblemTint(const QPalette& palette);

// The colour for text on the background: the palette's text colour, or whichever of black and
// white reads better when that one falls short of 4.5:1.
QColor TextColourOn(const QColor& background, const QPalette& palette);

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kMinimumContrast = 4.5;
