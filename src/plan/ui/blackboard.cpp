/*
 * Draws the plan board with QPainter: wood, a green slate, a chalk tray, and the chalk lines and
 * words around the calendar. The window paints the face and tray once into a pixmap. It redraws
 * the chalk work on every paint, so the red weekday heads and the paging arrows follow the current
 * plan and page. Chalk positions are board twips from board_layout.h, passed through tw and
 * twRect.
 */
#include "plan/ui/blackboard.h"

#include "chrome/ui/look.h"
#include "plan/ui/board_layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace qc {

namespace {

// Plain pixels, not twips: the slate is inset by this on the left, top and right.
constexpr int kFrame = 8;      // pixels of wood around the board
// In twips, like the grid; the vertical grid lines start here.
constexpr int kRuleTop = 1080; // the rule under the heading, above the first row of days

void paintWood(QPainter& painter, const QRectF& area) {
    QLinearGradient wood(area.topLeft(), area.bottomLeft());
    wood.setColorAt(0, QColor(0x8A, 0x5A, 0x2E));
    wood.setColorAt(0.5, QColor(0x6E, 0x43, 0x1F));
    wood.setColorAt(1, QColor(0x5A, 0x36, 0x18));
    painter.fillRect(area, wood);
    painter.setPen(QPen(QColor(0x3E, 0x24, 0x0E, 90), 1));
    // Grain lines every 3.5 pixels, each bending 1.5 pixels up and then down across the width.
    for (qreal y = area.top() + 2; y < area.bottom(); y += 3.5) {
        QPainterPath grain(QPointF(area.left(), y));
        grain.cubicTo(area.left() + area.width() / 3, y - 1.5, area.left() + area.width() * 2 / 3, y + 1.5,
                      area.right(), y);
        painter.drawPath(grain);
    }
}

void paintSlate(QPainter& painter, const QRectF& slate) {
    QRadialGradient green(slate.center(), slate.width() * 0.65);
    green.setColorAt(0, QColor(0x2F, 0x5C, 0x43));
    green.setColorAt(1, QColor(0x1A, 0x36, 0x27));
    painter.fillRect(slate, green);
    // Old chalk wiped off, so the board does not look brand new.
    static constexpr std::array<std::array<int, 4>, 6> smudges{{{60, 120, 150, 40},
                                                                {300, 200, 170, 50},
                                                                {120, 280, 140, 36},
                                                                {380, 90, 90, 30},
                                                                {250, 330, 120, 28},
                                                                {30, 220, 80, 30}}};
    // No pen, so the smudge ellipses have no outline.
    painter.setPen(Qt::NoPen);
    for (const auto& s : smudges) {
        QRadialGradient dust(QPointF(s[0] + s[2] / 2.0, s[1] + s[3] / 2.0), s[2] / 2.0);
        dust.setColorAt(0, QColor(255, 255, 255, 14));
        dust.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(dust);
        painter.drawEllipse(QRectF(s[0], s[1], s[2], s[3]));
    }
    painter.setPen(QPen(QColor(0, 0, 0, 120), 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by one pixel so the 2-pixel border stays on the slate.
    painter.drawRect(slate.adjusted(1, 1, -1, -1));
}

void paintTray(QPainter& painter, const QRectF& tray) {
    paintWood(painter, tray);
    painter.setPen(QPen(QColor(0xB0, 0x80, 0x50), 1));
    // A light edge along the tray's top separates it from the slate.
    painter.drawLine(tray.topLeft(), tray.topRight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(board::kChalk);
    // Two sticks of chalk near the tray's right end, one white and one yellow.
    painter.drawRoundedRect(QRectF(tray.right() - 52, tray.top() + 7, 22, 5), 2, 2);
    painter.setBrush(QColor(0xF2, 0xD4, 0x6B));
    painter.drawRoundedRect(QRectF(tray.right() - 26, tray.top() + 8, 16, 5), 2, 2);
}

// Semi-transparent round-capped chalk by default; the rule and arrows pass wider, more opaque
// values.
QPen chalkPen(qreal width = 1.2, int alpha = 120) {
    QColor chalk = board::kChalk;
    chalk.setAlpha(alpha);
    return QPen(chalk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void chalkText(QPainter& painter, const QRect& place, const QString& text, const QFont& font,
               const QColor& colour = board::kChalk, int align = Qt::AlignCenter) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(place, align, text);
}

// An arrow drawn in chalk beside the word of a paging area; `back` points it to the left.
void chalkArrow(QPainter& painter, const QRect& area, const QString& word, bool back) {
    const int arrowWidth = 18;
    const qreal y = area.center().y() + 0.5;
    // The tip sits 4 pixels inside the area's edge. The shaft runs 18 pixels back, and the two
    // head strokes go 6 pixels back and 5 up or down.
    const qreal tip = back ? area.left() + 4 : area.right() - 4;
    const qreal tail = back ? tip + arrowWidth : tip - arrowWidth;
    const qreal head = back ? tip + 6 : tip - 6;
    painter.setPen(chalkPen(2, 230));
    painter.drawLine(QPointF(tail, y), QPointF(tip, y));
    painter.drawLine(QPointF(tip, y), QPointF(head, y - 5));
    painter.drawLine(QPointF(tip, y), QPointF(head, y + 5));
    // The word takes the rest of the area, keeping a 6-pixel gap from the arrow.
    QRect words = back ? area.adjusted(arrowWidth + 6, 0, 0, 0) : area.adjusted(0, 0, -arrowWidth - 6, 0);
    chalkText(painter, words, word, songFont(9, true));
}

void paintGrid(QPainter& painter) {
    using namespace board;
    const int left = tw(180);
    const int right = tw(kWidth) - kFrame - 3;
    const int top = tw(kRuleTop);
    const int rowLines[] = {1860, 2565, 3270, 4005};
    const int summaryTop = tw(4710); // the summary box covers the last row from the third column
    const int lastRowEnd = tw(5460);
    painter.setPen(chalkPen());
    for (int line : rowLines)
        painter.drawLine(left, tw(line), right, tw(line));
    painter.drawLine(left, summaryTop, right, summaryTop);
    for (std::size_t c = 0; c + 1 < kColumnLefts.size(); ++c) {
        // Each divider lies midway between one cell's right edge and the next column's left: (240
        // + 825 + 1170) / 2 = 1117 twips for the first.
        int x = tw((kColumnLefts[c] + kCellWidth + kColumnLefts[c + 1]) / 2);
        // Only the first two dividers run down through the last row; the rest stop where the
        // summary box begins.
        painter.drawLine(x, top, x, c < 2 ? lastRowEnd : summaryTop);
    }
    // The bottom line closes only the part of the last row left of the summary box, ending at the
    // second divider.
    painter.drawLine(left, lastRowEnd, tw((kColumnLefts[2] + kColumnLefts[1] + kCellWidth) / 2), lastRowEnd);
}

} // namespace

void paintBoardFace(QPainter& painter, const QSize& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    paintWood(painter, whole);
    const qreal trayTop = tw(board::kTrayTop);
    // The slate ends at the tray's top; its height subtracts the top frame from that.
    paintSlate(painter, QRectF(kFrame, kFrame, size.width() - 2 * kFrame, trayTop - kFrame));
}

void paintChalkTray(QPainter& painter, const QSize& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal trayTop = tw(board::kTrayTop);
    paintTray(painter, QRectF(0, trayTop, size.width(), size.height() - trayTop));
}

void paintChalkWork(QPainter& painter, const ChalkWork& work) {
    using namespace board;
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the words "年" and "月" are chalk; the year and month numbers are labels the window
    // places between them.
    chalkText(painter, twRect(1140, 510, 210, kLineHeight), QStringLiteral("年"), songFont());
    chalkText(painter, twRect(1650, 510, 210, kLineHeight), QStringLiteral("月"), songFont());
    chalkText(painter, twRect(2100, 330, 3000, 480), QStringLiteral("学 习 计 划 表"), songFont(15, true));
    static const char* const heads[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int w = 1; w <= 7; ++w) {
        bool rest =
            std::find(work.restWeekdays.begin(), work.restWeekdays.end(), w) != work.restWeekdays.end();
        chalkText(painter, twRect(kColumnLefts[w - 1], 810, kCellWidth, kLineHeight),
                  QString::fromUtf8(heads[w - 1]), songFont(9, true), rest ? kRedChalk : kChalk);
    }
    paintGrid(painter);
    if (work.rule) {
        painter.setPen(chalkPen(1.6, 170));
        // Drawn over the grid with a thicker, brighter pen, across the same width as the grid
        // lines.
        painter.drawLine(tw(180), tw(kRuleTop), tw(kWidth) - kFrame - 3, tw(kRuleTop));
    }
    if (work.previousArrow)
        chalkArrow(painter, twRect(5400, 420, 915, 405), QStringLiteral("上月"), true);
    if (work.nextArrow)
        chalkArrow(painter, twRect(6360, 390, 915, 405), QStringLiteral("下月"), false);
}

} // namespace qc
