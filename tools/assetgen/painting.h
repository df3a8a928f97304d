#pragma once
// Colours and small drawing pieces shared by every picture of the program.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace assetgen {

namespace tone {
inline const QColor paper{0xfb, 0xf8, 0xef};
inline const QColor paperShade{0xf1, 0xeb, 0xdb};
inline const QColor celadonLight{0xdc, 0xec, 0xe2};
inline const QColor celadon{0xb9, 0xd6, 0xc6};
inline const QColor celadonDeep{0x6f, 0x9e, 0x8a};
inline const QColor pine{0x34, 0x63, 0x56};
inline const QColor ink{0x2e, 0x3a, 0x36};
inline const QColor cinnabar{0xb2, 0x3f, 0x37};
inline const QColor skyTop{0xbf, 0xe2, 0xf2};
inline const QColor skyLow{0xf2, 0xf8, 0xf1};
inline const QColor sun{0xff, 0xd9, 0x73};
inline const QColor wood{0x7a, 0x52, 0x33};
} // namespace tone

// Pixels from twips at 96 dots per inch, rounded as the windows round them.
constexpr int px(int twips) {
    return (twips * 2 + 15) / 30;
}
QRectF twRect(int left, int top, int width, int height);

// Every picture is drawn once per ratio, in the same device-independent coordinates: at 2 for
// screens scaled to 200 %, written beside the plain one with "@2x" before its suffix.
void setDrawingRatio(int ratio);
// An image of the given device-independent size at the drawing ratio.
QImage canvas(QSize size, QImage::Format format);
QImage blankImage(QSize size);
// The image's whole area in the coordinates it is drawn in.
QRectF area(const QImage& image);
// A stable seed from a name, so every build draws the same texture.
quint32 seedOf(const QString& name);

// Rice-paper ground: a soft vertical gradient with faint fibres.
void paperGround(QPainter& painter, const QRectF& area, quint32 seed);
// Thin window-lattice (窗棂) pattern inside the area.
void lattice(QPainter& painter, const QRectF& area, const QColor& colour, double cell);
// A faint bamboo stem with leaves, as a watermark in a corner.
void bamboo(QPainter& painter, const QRectF& area, const QColor& colour);
// The close mark "×" on a small tile where a close label sits.
void closeMark(QPainter& painter, const QRectF& label);
// A red seal with a window glyph, no readable text.
void seal(QPainter& painter, const QRectF& box, quint32 seed);
// Low mountains washed in ink, as seen through the window.
void mountains(QPainter& painter, const QRectF& area);

// Clears every pixel that lies outside the mask (black = inside).
void keepInside(QImage& face, const QImage& mask);
// Writes the picture under dir, creating sub-folders; reports failures on stderr.
bool save(const QImage& image, const QString& dir, const QString& name);
// The same for a bitmap (.bmp) that keeps its alpha channel.
bool saveBmpWithAlpha(const QImage& image, const QString& dir, const QString& name);

} // namespace assetgen
