#include "faces.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace assetgen {

namespace {

constexpr double frameWidth = 6;

void woodFrame(QPainter& painter, const QRectF& all, QRandomGenerator& random) {
    QLinearGradient grain(all.topLeft(), all.bottomRight());
    grain.setColorAt(0, tone::wood.lighter(125));
    grain.setColorAt(1, tone::wood.darker(115));
    painter.fillRect(all, grain);
    for (int i = 0; i < 140; ++i) {
        painter.setPen(QPen(QColor(60, 35, 18, 25 + random.bounded(30)), 0.7));
        double y = random.bounded(all.height());
        double x = random.bounded(all.width());
        painter.drawLine(QPointF(x, y), QPointF(x + 20 + random.bounded(60.0), y + random.bounded(1.0)));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 230, 200, 90), 1));
    painter.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(40, 22, 10, 160), 1));
    painter.drawRect(all.adjusted(frameWidth - 0.5, frameWidth - 0.5, 0.5 - frameWidth, 0.5 - frameWidth));
}

void slate(QPainter& painter, const QRectF& board, QRandomGenerator& random) {
    QRadialGradient depth(board.center(), board.width() * 0.7);
    depth.setColorAt(0, QColor(0x38, 0x58, 0x47));
    depth.setColorAt(1, QColor(0x25, 0x3f, 0x33));
    painter.fillRect(board, depth);

    painter.save();
    painter.setClipRect(board);
    // Eraser swipes: broad, faint arcs of rubbed-in chalk.
    for (int i = 0; i < 9; ++i) {
        QPointF from(board.left() + random.bounded(board.width()),
                     board.top() + random.bounded(board.height()));
        QPainterPath swipe(from);
        swipe.cubicTo(from + QPointF(60, -20 + random.bounded(40.0)),
                      from + QPointF(120, -20 + random.bounded(40.0)),
                      from + QPointF(170 + random.bounded(80.0), -15 + random.bounded(30.0)));
        // Layered widths feather the swipe's edges.
        double width = 18 + random.bounded(22.0);
        for (double share : {1.0, 0.75, 0.5}) {
            painter.setPen(QPen(QColor(255, 255, 255, 4), width * share, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(swipe);
        }
    }
    // Chalk dust, thicker towards the lower edge where it settles.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        double y = board.top() + board.height() * std::sqrt(random.generateDouble());
        QPointF at(board.left() + random.bounded(board.width()), y);
        painter.setBrush(QColor(235, 240, 230, 12 + random.bounded(30)));
        painter.drawEllipse(at, 0.5 + random.bounded(0.6), 0.5 + random.bounded(0.6));
    }
    painter.restore();
}

// A chalk line: a few slightly shifted strokes, so the edge looks rough.
void chalk(QPainter& painter, const QPainterPath& path, QRandomGenerator& random, double width) {
    painter.setBrush(Qt::NoBrush);
    for (int pass = 0; pass < 3; ++pass) {
        painter.setPen(QPen(QColor(245, 245, 235, 95), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path.translated(random.bounded(0.8) - 0.4, random.bounded(0.8) - 0.4));
    }
}

} // namespace

void blackboardFace(QPainter& painter, const WindowSpec& spec) {
    QRectF all(QPointF(0, 0), spec.size());
    QRandomGenerator random(seedOf(spec.file));
    woodFrame(painter, all, random);
    QRectF board = all.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    slate(painter, board, random);

    // No paging arrows: the board draws them only while paging that way is possible, so a closed
    // direction shows plain slate.
    // A ruled line under the month heading, above the first row of days.
    QPainterPath rule(QPointF(board.left() + 12, px(1080)));
    rule.cubicTo(QPointF(board.width() * 0.3, px(1080) - 1.5), QPointF(board.width() * 0.7, px(1080) + 1.5),
                 QPointF(board.right() - 12, px(1080)));
    chalk(painter, rule, random, 1.2);
}

} // namespace assetgen
