/*
 * Shared drawing helpers for the asset generator: ornaments painted through a caller's QPainter,
 * canvases sized by a file-wide drawing ratio, and writers that put that ratio into file names.
 * canvas multiplies the requested size by the ratio and sets the device pixel ratio, so callers
 * draw in device-independent units at every ratio. setDrawingRatio must therefore be called before
 * any canvas is made or any file is saved for that ratio. Textures draw from a QRandomGenerator
 * seeded by the caller, so one seed always reproduces the same picture. Each ornament saves and
 * restores the painter state around its pens, brushes and clips.
 */
#include "painting.h"

#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cstdio>

namespace assetgen {

// Each argument goes through px separately, so the width is itself rounded rather than being the
// difference of two rounded edges; e.g. twRect(120, 1500, 3360, 780) gives 8, 100, 224, 52.
QRectF twRect(int left, int top, int width, int height) {
    return QRectF(px(left), px(top), px(width), px(height));
}

namespace {
// The ratio read by canvas and ratioPath; at 1, images are plain size and file names stay
// unchanged.
int drawingRatio = 1;
} // namespace

void setDrawingRatio(int ratio) {
    drawingRatio = ratio;
}

QImage canvas(QSize size, QImage::Format format) {
    // The pixel buffer is ratio times larger, e.g. 240×100 at ratio 2 is 480×200 pixels, while the
    // device pixel ratio lets a painter still address it as 240×100.
    QImage image(size * drawingRatio, format);
    image.setDevicePixelRatio(drawingRatio);
    return image;
}

QImage blankImage(QSize size) {
    QImage image = canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF area(const QImage& image) {
    // Uses the device-independent size, so the result equals the size canvas was asked for at any
    // ratio.
    return QRectF(QPointF(0, 0), image.deviceIndependentSize());
}

quint32 seedOf(const QString& name) {
    // Each UTF-16 unit is XORed in and then multiplied, with unsigned arithmetic wrapping modulo
    // 2^32, so the result depends on character order and is the same on every run.
    quint32 hash = 2166136261u;
    for (QChar c : name)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

void paperGround(QPainter& painter, const QRectF& area, quint32 seed) {
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0, tone::paper);
    ground.setColorAt(1, tone::paperShade);
    painter.fillRect(area, ground);

    QRandomGenerator random(seed);
    // One fibre per 70 square units, e.g. a 440×40 area gets 251; the count follows the
    // device-independent area, so every ratio draws the same fibres.
    int fibres = static_cast<int>(area.width() * area.height() / 70);
    painter.save();
    // The clip keeps fibres that start near an edge from spilling outside the area.
    painter.setClipRect(area);
    for (int i = 0; i < fibres; ++i) {
        QPointF from(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
        // Angles lie in [0, 3.1416), so strokes run from horizontal to downward; lengths fall
        // between 2 and 11 units.
        double angle = random.bounded(3.1416);
        double length = 2 + random.bounded(9.0);
        // About half the fibres are faint brown (alpha 9 to 16), the rest white (alpha 40 to 79);
        // changing the order of random calls changes the whole texture.
        QColor colour = random.bounded(2) ? QColor(120, 100, 60, 9 + random.bounded(8))
                                          : QColor(255, 255, 255, 40 + random.bounded(40));
        painter.setPen(QPen(colour, 0.8));
        painter.drawLine(from, from + QPointF(length * std::cos(angle), length * std::sin(angle)));
    }
    painter.restore();
}

void lattice(QPainter& painter, const QRectF& area, const QColor& colour, double cell) {
    painter.save();
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // Insetting by half a unit puts the 1-unit pen on whole pixels at ratio 1 instead of
    // straddling two.
    QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRect(box);
    QRectF inner = box.adjusted(2, 2, -2, -2);
    painter.drawRect(inner);
    // Muntins: one rail across the middle, stiles at even steps, a small knot where they cross.
    int columns = std::max(2, static_cast<int>(std::lround(inner.width() / cell)));
    // At least two columns, so at least one stile; e.g. an inner width of 200 with cell 40 gives 5
    // columns of 40 and stiles at 40, 80, 120 and 160 from the left.
    double step = inner.width() / columns;
    double middle = inner.center().y();
    painter.drawLine(QPointF(inner.left(), middle), QPointF(inner.right(), middle));
    for (int i = 1; i < columns; ++i) {
        double x = inner.left() + step * i;
        painter.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
        painter.drawRect(QRectF(x - 1.5, middle - 1.5, 3, 3));
    }
    painter.restore();
}

void bamboo(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    double w = area.width();
    double h = area.height();
    // The stalk, in segments with a gap at each node.
    for (int segment = 0; segment < 4; ++segment) {
        // Each segment is 0.23 of the height but starts 0.25 after the last, leaving a 0.02 gap at
        // every node; x moves right 0.02 of the width per segment, so the stalk leans.
        double top = area.top() + h * (0.02 + 0.25 * segment);
        double x = area.left() + w * (0.62 + 0.02 * segment);
        painter.drawRoundedRect(QRectF(x, top, w * 0.045, h * 0.23), w * 0.02, w * 0.02);
    }
    // Leaves: blades drooping from the nodes, each curved a little to one side.
    const double leaves[][4] = {{0.64, 0.27, -0.55, 0.16}, {0.65, 0.28, -0.42, 0.30},
                                {0.67, 0.53, 0.30, 0.18},  {0.66, 0.54, -0.35, 0.24},
                                {0.63, 0.03, -0.45, 0.10}, {0.66, 0.04, 0.28, 0.12}};
    for (const auto& leaf : leaves) {
        // Each row holds the base as fractions of the area, then the tip as an offset in fractions
        // of width and height.
        QPointF base(area.left() + w * leaf[0], area.top() + h * leaf[1]);
        QPointF tip = base + QPointF(w * leaf[2], h * leaf[3]);
        QPointF along = tip - base;
        // A perpendicular 0.13 of the blade's length: the outgoing curve bows 1.3 of it to one
        // side and the return 0.5 to the other, which gives the blade its width and bend.
        QPointF across = QPointF(-along.y(), along.x()) * 0.13;
        QPointF belly = base + along * 0.4;
        QPainterPath blade(base);
        blade.quadTo(belly + across * 1.3, tip);
        blade.quadTo(belly - across * 0.5, base);
        painter.drawPath(blade);
    }
    painter.restore();
}

void closeMark(QPainter& painter, const QRectF& label) {
    painter.save();
    QRectF tile = label.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(tone::pine.red(), tone::pine.green(), tone::pine.blue(), 150), 1));
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // Arms reach 0.24 of the tile's shorter side from the centre; e.g. a 15×15 label gives a 13×13
    // tile and arms of about 3.1.
    double arm = std::min(tile.width(), tile.height()) * 0.24;
    QPointF c = tile.center();
    painter.setPen(QPen(tone::ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    painter.restore();
}

void seal(QPainter& painter, const QRectF& box, quint32 seed) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone::cinnabar);
    painter.drawRoundedRect(box, box.width() * 0.12, box.width() * 0.12);

    // The glyph: a window frame with a cross of muntins, cut out in paper white.
    QRectF frame =
        box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2);
    // An 18-wide seal gets a 1.44 line; below 12.5 wide the floor of 1 applies.
    double line = std::max(1.0, box.width() * 0.08);
    painter.setPen(QPen(tone::paper, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));

    // Worn ink: a few paper-coloured specks, as a real stamp leaves them.
    QRandomGenerator random(seed);
    painter.setPen(Qt::NoPen);
    // The speck count follows the width, e.g. 27 on an 18-wide seal.
    for (int i = 0; i < static_cast<int>(box.width() * 1.5); ++i) {
        painter.setBrush(QColor(255, 250, 240, 60 + random.bounded(90)));
        QPointF at(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
        painter.drawEllipse(at, 0.5, 0.5);
    }
    painter.restore();
}

void mountains(QPainter& painter, const QRectF& area) {
    painter.save();
    // IntersectClip narrows any clip the caller already set instead of replacing it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    const QColor layers[] = {QColor(0x9c, 0xc4, 0xb4, 110), QColor(0x6f, 0x9e, 0x8a, 150)};
    const double peaks[][6] = {{0.05, 0.55, 0.3, 0.2, 0.75, 0.45}, {0.2, 0.6, 0.5, 0.35, 0.9, 0.55}};
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath ridge(QPointF(area.left(), area.bottom()));
        // The second layer's baseline sits lower, at 0.60 of the height against 0.35, and its
        // colour is more opaque.
        double base = area.top() + area.height() * (0.35 + 0.25 * layer);
        ridge.lineTo(area.left(), base);
        for (int p = 0; p < 6; p += 2) {
            // Each peak takes a pair from its row: x as a fraction of the width, then a value
            // where smaller means taller, since the top rises 0.35 of the height times one minus
            // it; e.g. 0.2 on a height of 40 rises 11.2.
            QPointF top(area.left() + area.width() * peaks[layer][p],
                        base - area.height() * 0.35 * (1 - peaks[layer][p + 1]));
            ridge.quadTo(QPointF(top.x() - area.width() * 0.08, top.y()), top);
            // The descent lands on the baseline 0.14 of the width past the top, and the next
            // peak's curve starts from there.
            ridge.quadTo(QPointF(top.x() + area.width() * 0.08, top.y()),
                         QPointF(top.x() + area.width() * 0.14, base));
        }
        ridge.lineTo(area.right(), base);
        ridge.lineTo(area.bottomRight());
        ridge.closeSubpath();
        painter.setBrush(layers[layer]);
        painter.drawPath(ridge);
    }
    painter.restore();
}

void keepInside(QImage& face, const QImage& mask) {
    for (int y = 0; y < face.height(); ++y) {
        // The row is written as 32-bit pixels, so face must be a 32-bit format such as
        // blankImage's premultiplied ARGB, where 0 is fully transparent.
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            // Pixels beyond the mask's size count as outside; both images are indexed in device
            // pixels, so the mask must be made at the same ratio as the face.
            bool inside = x < mask.width() && y < mask.height() && qGray(mask.pixel(x, y)) < 128;
            if (!inside)
                line[x] = 0;
        }
    }
}

namespace {
QString ratioPath(const QString& dir, const QString& name) {
    QString path = dir + QLatin1Char('/') + name;
    if (drawingRatio != 1)
        path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(drawingRatio));
    return path;
}
} // namespace

bool save(const QImage& image, const QString& dir, const QString& name) {
    QString path = ratioPath(dir, name);
    // Creates the folder of the final path so names with subfolders such as skin/ can be written;
    // QImage::save picks the format from the suffix.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path))
        return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
}

// Qt writes bitmaps without their alpha: this one keeps it, as 32 bits with bit fields behind a
// version 4 header, rows from the bottom up as most readers expect.
bool saveBmpWithAlpha(const QImage& image, const QString& dir, const QString& name) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // A 14-byte file header followed by a 108-byte version 4 info header.
    constexpr quint32 kHeaders = 14 + 108;
    const auto pixels = static_cast<quint32>(argb.width() * argb.height() * 4);
    QByteArray bytes("BM");
    const std::pair<quint32, int> header[] = {
        {kHeaders + pixels, 4},
        {0, 4},
        {kHeaders, 4}, // file: size, reserved, where the pixels begin
        {108, 4},
        {static_cast<quint32>(argb.width()), 4},
        {static_cast<quint32>(argb.height()), 4},
        {1, 2},
        {32, 2},
        {3, 4},
        {pixels, 4},
        {2835, 4},
        {2835, 4},
        {0, 4},
        {0, 4},
        {0x00FF0000, 4},
        {0x0000FF00, 4},
        {0x000000FF, 4},
        {0xFF000000, 4}, // red, green, blue, alpha
        {0x73524742, 4}, // "sRGB": no end points or gamma of its own, which stay zero
    };
    // Each entry is written at its byte width, in the field order of the two headers.
    for (const auto& [value, size] : header)
        putLittleEndian(bytes, value, size);
    // These 48 zero bytes bring the info header to its full 108 bytes.
    bytes.append(48, '\0');
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x)
            putLittleEndian(bytes, argb.pixel(x, y), 4);
    return writeFile(ratioPath(dir, name), bytes);
}

} // namespace assetgen
