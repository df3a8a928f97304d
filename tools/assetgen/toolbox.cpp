/*
 * Draws two 16×15 toolbox pictures on a grey ground and saves them as 8-bit indexed bitmaps in the
 * standard 16-colour palette. They are plain QImages rather than canvases, so their pixel size
 * stays the same at any drawing ratio.
 */
#include "toolbox.h"

#include "painting.h"

namespace assetgen {

namespace {

constexpr QSize kToolboxSize{16, 15};

// The 16 colours of the standard palette.
QList<QRgb> standardColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toolboxImage() {
    QImage image(kToolboxSize, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    return image;
}

// A pane of glass over a chequered ground: the panel that lets its host show through.
QImage panelPicture() {
    QImage image = toolboxImage();
    QPainter painter(&image);
    // Fills the pane with 2×2 white and grey squares: (x/2 + y/2) changes parity every two pixels
    // in each direction.
    for (int y = 2; y < 13; ++y)
        for (int x = 1; x < 15; ++x)
            image.setPixelColor(x, y, ((x / 2 + y / 2) % 2) ? QColor(255, 255, 255) : QColor(128, 128, 128));
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(0, 1, 15, 12);
    painter.setPen(QColor(0, 255, 255));
    painter.drawLine(3, 10, 8, 4);
    painter.drawLine(6, 10, 11, 4);
    return image;
}

// A raised button with a short caption stroke: the hover button.
QImage buttonPicture() {
    QImage image = toolboxImage();
    QPainter painter(&image);
    painter.fillRect(2, 3, 12, 9, QColor(192, 192, 192));
    // White on the top and left, grey and then black on the bottom and right, gives the raised
    // bevel.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(1, 2, 14, 2);
    painter.drawLine(1, 2, 1, 12);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(2, 11, 13, 11);
    painter.drawLine(13, 3, 13, 11);
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(1, 12, 14, 12);
    painter.drawLine(14, 2, 14, 12);
    painter.fillRect(5, 6, 6, 2, QColor(128, 0, 0));
    return image;
}

bool saveIndexed(const QImage& picture, const QString& dir, const QString& name) {
    // Every colour drawn is in the palette and nothing is antialiased, so threshold dithering maps
    // each pixel to its exact colour without dither noise.
    return save(picture.convertToFormat(QImage::Format_Indexed8, standardColours(), Qt::ThresholdDither), dir,
                name);
}

} // namespace

bool writeToolboxPictures(const QString& dir) {
    bool ok = saveIndexed(panelPicture(), dir, QStringLiteral("opacity.bmp"));
    ok &= saveIndexed(buttonPicture(), dir, QStringLiteral("Quorlin1.bmp"));
    return ok;
}

} // namespace assetgen
