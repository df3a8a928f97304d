#pragma once
// Where a colour of ink lands in a widget's picture, to check what the user sees of a text.
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace qc::test {

inline bool isInk(const QColor& pixel, const QColor& ink) {
    if (pixel.alpha() < 128) // a widget without a background grabs as transparent
        return false;
    const int distance = std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                         std::abs(pixel.blue() - ink.blue());
    return distance < 400; // antialiased strokes of one pixel are half ink, half background
}

// The box around the pixels of `ink`; empty when there are none.
inline QRect inkBounds(const QImage& picture, const QColor& ink) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isInk(picture.pixelColor(x, y), ink))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline int inkInRow(const QImage& picture, const QColor& ink, int y) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x)
        count += isInk(picture.pixelColor(x, y), ink) ? 1 : 0;
    return count;
}

} // namespace qc::test
