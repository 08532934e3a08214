#pragma once

#include <QRect>

// At a fractional scale (1.25, 1.5) a logical pixel is not a whole number of device pixels, so a
// widget whose edge falls between device pixels loses its border line to rounding and the lines
// of a grid come out one or two device pixels thick. Edges and sizes laid on this grid stay whole.

// The fewest logical pixels that make a whole number of device pixels at this ratio: 1 at 1 and
// 2, 2 at 1.5, 4 at 1.25 and 1.75.
int PixelGridStep(double devicePixelRatio);

// The rectangle with its left and top edges rounded to the grid and its right and bottom edges
// moved out to it, so that nothing in it is cut.
QRect OnPixelGrid(const QRect& rect, int step);

// The length moved up to the grid.
int UpToPixelGrid(int length, int step);
