#include "ui/dialog/DialogUnits.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// Rounds to the nearest pixel, halves away from zero, as dialog templates are mapped.
int Scale(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor
                                         : -((-product + half) / divisor));
}

} // namespace

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
#ifndef Q_OS_WIN
    // Off Windows the dialogs take the size of the desktop's general font, which the platform
    // theme gives the application (qt6ct, the desktop's settings): a larger desktop font grows
    // every window with it, as the dialog units follow the font. Windows keeps the 8 points.
    const QFont desktop = QGuiApplication::font();
    if (desktop.pointSizeF() > 0)
        font.setPointSizeF(desktop.pointSizeF());
    else if (desktop.pixelSize() > 0)
        font.setPixelSize(desktop.pixelSize());
#endif
    // Where the family is missing, the style hint picks the platform's sans serif.
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width over the 52 Latin letters, rounded, is the width that dialog units
    // are defined on; it differs from the font's own average on proportional fonts.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
#ifdef Q_OS_WIN
    m_baseX = (letters / 26 + 1) / 2;
#else
    // Rounded up: the layout then never runs narrower than its text at any size of the desktop's
    // font (rounded to the nearest, 9 or 11 points would lay out as 8 or 10 while the text grows).
    m_baseX = (letters + 51) / 52;
#endif
    m_baseY = metrics.height();
}

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

int DialogUnits::ToPixelsX(int units) const {
    return Scale(units, m_baseX, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return Scale(units, m_baseY, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    // Each edge is mapped, as Windows maps a dialog's rectangles: items whose edges meet in dialog
    // units meet in pixels at every size of the font, never overlapping by a rounded pixel.
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return QRect(left, top, ToPixelsX(x + width) - left, ToPixelsY(y + height) - top);
}
