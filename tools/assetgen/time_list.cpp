/*
 * Paints the record viewer's seamless background tile and its bottom strip of paper, mountains,
 * bamboo and seal, and saves both as PNGs.
 */
#include "time_list.h"

#include "painting.h"

namespace assetgen {

namespace {

// A diamond lattice that meets itself at every edge, so copies side by side show no seam.
QImage tile() {
    const int side = 40;
    QImage image = canvas(QSize(side, side), QImage::Format_RGB32);
    image.fill(QColor(0xe4, 0xe1, 0xdb));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xcf, 0xc8, 0xbc), 1));
    const double h = side / 2.0;
    // The four lines join the edge midpoints, so each diamond corner meets the neighbouring tile's
    // at the shared edge.
    painter.drawLine(QPointF(0, h), QPointF(h, 0));
    painter.drawLine(QPointF(h, 0), QPointF(side, h));
    painter.drawLine(QPointF(side, h), QPointF(h, side));
    painter.drawLine(QPointF(h, side), QPointF(0, h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd6, 0xcf, 0xc2));
    painter.drawEllipse(QPointF(h, h), 2, 2);
    return image;
}

QImage strip() {
    // 440×40 units: px(6600) and px(600) round 440.5 and 40.5 down.
    const QSize size(px(6600), px(600));
    QImage image = canvas(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    paperGround(painter, area, seedOf(QStringLiteral("timeliststrip")));
    mountains(painter, area);
    bamboo(painter, QRectF(area.right() - 60, area.top(), 60, area.height()), tone::celadonDeep);
    seal(painter, QRectF(8, area.height() / 2 - 9, 18, 18), seedOf(QStringLiteral("timelistseal")));
    return image;
}

} // namespace

bool writeTimeListPictures(const QString& dir) {
    // The single & saves both pictures even when the first fails.
    return save(tile(), dir, QStringLiteral("skin/timelisttile.png")) &
           save(strip(), dir, QStringLiteral("skin/timeliststrip.png"));
}

} // namespace assetgen
