#include "chrome/ui/ink_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qc {

namespace {

constexpr double kSmallestPoints = 6;

// The ink of `text` around its baseline origin, the underline included.
QRectF inkOf(const QFont& face, const QString& text) {
    const QFontMetricsF metrics(face);
    QRectF ink = metrics.tightBoundingRect(text);
    if (face.underline()) {
        ink.setLeft(std::min(ink.left(), 0.0));
        ink.setRight(std::max(ink.right(), metrics.horizontalAdvance(text)));
        ink.setBottom(std::max(ink.bottom(), metrics.underlinePos() + metrics.lineWidth()));
    }
    return ink;
}

} // namespace

// The face shrinks in half points only when the ink would not fit the box, with a pixel to spare at
// either side so that it does not run into a frame.
void InkLabel::paintFace(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRectF box = contentsRect();
    QFont face = font();
    QRectF ink = inkOf(face, text());
    while ((ink.width() > box.width() - 2 || ink.height() > box.height()) &&
           face.pointSizeF() > kSmallestPoints) {
        face.setPointSizeF(face.pointSizeF() - 0.5);
        ink = inkOf(face, text());
    }
    const double x =
        alignment() & Qt::AlignHCenter ? box.center().x() - ink.center().x() : box.left() - ink.left();
    painter.setFont(face);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(x, box.center().y() - ink.center().y()), text());
}

} // namespace qc
