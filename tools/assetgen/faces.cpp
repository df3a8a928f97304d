/*
 * Paints the paper-style window faces. paperFace lays its layers in a fixed order: paper ground,
 * bamboo on tall windows, title band, bottom strip and divider, then the border and close mark
 * last so nothing covers them. The optional parts are switched on by non-zero twip fields of
 * WindowSpec. The close rectangle taken from closeTwips is shared by the title band, which ends
 * its lattice before it, and by the close mark.
 */
#include "faces.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace assetgen {

namespace {

// The border follows spec.mask: a plain rectangle without one, rounded corners with one. The inset
// shrinks both the rectangle and the corner radius, so outlines at different insets stay
// concentric; with cornerRadius 9, an inset of 1.8 gives radius 7.2.
QPainterPath outline(const WindowSpec& spec, double inset) {
    QRectF area = QRectF(QPointF(0, 0), spec.size()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (spec.mask.isEmpty())
        path.addRect(area);
    else
        path.addRoundedRect(area, cornerRadius - inset, cornerRadius - inset);
    return path;
}

// The band under the title label: celadon, with lattice at both ends and the middle left clear.
void titleBand(QPainter& painter, const QRectF& band, const QRectF& closeLabel) {
    QLinearGradient wash(band.topLeft(), band.bottomLeft());
    wash.setColorAt(0, tone::celadonLight);
    wash.setColorAt(1, tone::celadon);
    painter.fillRect(band, wash);

    // The lattice keeps 4 px above and below and is 2.2 times its height wide, but at most 14% of
    // the band; a band 24 high and 400 wide gives a lattice 16 by 35.2.
    double height = band.height() - 8;
    double width = std::min(height * 2.2, band.width() * 0.14);
    // Without a close label, the right lattice is inset 8 like the left one; with one, it stops 5
    // px short of the label.
    double rightEnd = closeLabel.isNull() ? band.right() - 8 : closeLabel.left() - 5;
    QColor line(255, 255, 255, 150);
    lattice(painter, QRectF(band.left() + 8, band.top() + 4, width, height), line, height * 0.7);
    lattice(painter, QRectF(rightEnd - width, band.top() + 4, width, height), line, height * 0.7);

    painter.setPen(QPen(tone::celadonDeep, 1));
    painter.drawLine(QPointF(band.left(), band.bottom() - 0.5), QPointF(band.right(), band.bottom() - 0.5));
    painter.setPen(QPen(QColor(255, 255, 255, 180), 1));
    painter.drawLine(QPointF(band.left(), band.bottom() + 0.5), QPointF(band.right(), band.bottom() + 0.5));
}

void bottomStrip(QPainter& painter, const QRectF& strip) {
    QLinearGradient wash(strip.topLeft(), strip.bottomLeft());
    wash.setColorAt(0, tone::celadon);
    wash.setColorAt(1, tone::celadonDeep);
    painter.fillRect(strip, wash);
    painter.setPen(QPen(tone::celadonDeep, 1));
    painter.drawLine(QPointF(strip.left(), strip.top() + 0.5), QPointF(strip.right(), strip.top() + 0.5));
    // Strips 12 px high or lower get no lattice; taller ones get one with 8 px side margins and 4
    // px top and bottom margins.
    if (strip.height() > 12)
        lattice(painter, strip.adjusted(8, 4, -8, -4), QColor(255, 255, 255, 70), strip.height() - 8);
}

} // namespace

void frameBorder(QPainter& painter, const WindowSpec& spec) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone::celadonDeep, 1.2));
    painter.drawPath(outline(spec, 0.6));
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.drawPath(outline(spec, 1.8));
}

void paperFace(QPainter& painter, const WindowSpec& spec) {
    QSizeF size = spec.size();
    paperGround(painter, QRectF(QPointF(0, 0), size), seedOf(spec.file));
    QRectF close = spec.closeTwips.isNull() ? QRectF()
                                            : twRect(spec.closeTwips.x(), spec.closeTwips.y(),
                                                     spec.closeTwips.width(), spec.closeTwips.height());
    if (size.height() >= 150) {
        QRectF corner(size.width() * 0.7, size.height() * 0.45, size.width() * 0.28, size.height() * 0.5);
        bamboo(painter, corner,
               QColor(tone::celadonDeep.red(), tone::celadonDeep.green(), tone::celadonDeep.blue(), 30));
    }
    if (spec.bandTwips)
        titleBand(painter, QRectF(0, 0, size.width(), px(spec.bandTwips)), close);
    if (spec.stripTwips)
        bottomStrip(painter,
                    QRectF(0, size.height() - px(spec.stripTwips), size.width(), px(spec.stripTwips)));
    if (spec.dividerTwips) {
        // The divider runs from the bottom of the title band, or from the top when there is no
        // band, down to the window's bottom.
        double x = px(spec.dividerTwips) - 1.5;
        painter.setPen(QPen(tone::celadonDeep, 1.2));
        painter.drawLine(QPointF(x, px(spec.bandTwips)), QPointF(x, size.height()));
    }
    frameBorder(painter, spec);
    if (!close.isNull())
        closeMark(painter, close);
}

} // namespace assetgen
