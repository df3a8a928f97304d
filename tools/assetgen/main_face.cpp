/*
 * Paints the main window's face: paper ground, a bright window across the top, translucent rounded
 * panels behind the control groups, a seal in the lower left, and the frame border last. The
 * ground and the seal both take their seed from spec.file.
 */
#include "faces.h"

#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assetgen {

namespace {

// Lattice brackets in the four corners of a window opening.
void cornerLattice(QPainter& painter, const QRectF& opening) {
    // Each bracket's arms reach 42% of the opening's height and are cut into three steps.
    const double arm = opening.height() * 0.42;
    const double step = arm / 3;
    painter.setPen(QPen(tone::pine, 1.4));
    painter.setBrush(Qt::NoBrush);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of corner picks the right side and bit 1 the bottom; sx and sy flip the drawing
        // direction so every bracket points inward.
        double sx = (corner % 2) ? -1 : 1;
        double sy = (corner / 2) ? -1 : 1;
        QPointF origin((corner % 2) ? opening.right() : opening.left(),
                       (corner / 2) ? opening.bottom() : opening.top());
        for (int i = 1; i <= 3; ++i) {
            double d = step * i;
            // Line i sits i steps from the edge and is arm - (i - 1) * step long, so the three
            // lines shorten in a staircase; with height 64, arm is 26.88 and the lengths are
            // 26.88, 17.92 and 8.96.
            painter.drawLine(origin + QPointF(0, sy * d), origin + QPointF(sx * (arm - d + step), sy * d));
            painter.drawLine(origin + QPointF(sx * d, 0), origin + QPointF(sx * d, sy * (arm - d + step)));
        }
    }
}

// The bright window across the top: sky, sun, hills, a pine frame with lattice corners.
void brightWindow(QPainter& painter, const QRectF& area) {
    // The opening sits 4 px inside the area, where the 4 px pine stroke at inset 2 ends, so the
    // frame covers the opening's edges and no sky shows outside it.
    QRectF opening = area.adjusted(4, 4, -4, -4);
    QLinearGradient sky(opening.topLeft(), opening.bottomLeft());
    sky.setColorAt(0, tone::skyTop);
    sky.setColorAt(1, tone::skyLow);
    painter.fillRect(opening, sky);

    QPointF sunAt(opening.left() + opening.width() * 0.12, opening.top() + opening.height() * 0.32);
    QRadialGradient glow(sunAt, opening.height() * 0.7);
    glow.setColorAt(0, QColor(255, 240, 190, 200));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    painter.fillRect(opening, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone::sun);
    painter.drawEllipse(sunAt, opening.height() * 0.13, opening.height() * 0.13);

    // The hills fill the lower 65% of the opening.
    mountains(painter, opening.adjusted(0, opening.height() * 0.35, 0, 0));
    cornerLattice(painter, opening);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone::pine, 4));
    painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), 4, 4);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.drawRoundedRect(area.adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);
}

void softPanel(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(tone::celadon, 1));
    painter.setBrush(
        QColor(tone::celadonLight.red(), tone::celadonLight.green(), tone::celadonLight.blue(), 150));
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

} // namespace

void mainFace(QPainter& painter, const WindowSpec& spec) {
    QRectF all(QPointF(0, 0), spec.size());
    paperGround(painter, all, seedOf(spec.file));
    brightWindow(painter, QRectF(8, 6, all.width() - 16, 72));
    softPanel(painter, twRect(570, 1200, 4050, 990)); // behind the three information strips
    softPanel(painter, twRect(0, 1650, 540, 2460).adjusted(2, 0, 0, 0));     // left button row
    softPanel(painter, twRect(4650, 1650, 615, 1830).adjusted(0, 0, -2, 0)); // right button row
    softPanel(painter, twRect(4575, 4200, 600, 315));                        // "一" and "X"
    seal(painter, QRectF(9, all.height() - 27, 19, 19), seedOf(spec.file));
    frameBorder(painter, spec);
}

} // namespace assetgen
