#pragma once

#include <QFont>
#include <QRect>

// The font every dialog of the program is laid out in: "MS Sans Serif", or the platform's sans
// serif where that font is missing; 8 points on Windows, elsewhere the size of the desktop's
// general font (the application's font as the platform theme sets it).
QFont DialogFont();

// Converts dialog units to pixels through a font's metrics: a horizontal unit is a quarter of
// the font's average character width (rounded up off Windows, where the font's size follows the
// desktop's), a vertical unit an eighth of its character height. A rectangle's edges are mapped,
// not its size.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    // Base units in pixels: the average character width and the character height.
    DialogUnits(int baseX, int baseY);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};
