/*
 * Paints a calendar grid with one column per week and one row per weekday. Each past day is shaded
 * by its minutes, and future days are drawn as empty outlines. Month names sit above their weeks,
 * and a legend of the shades goes to the right. setDays stores the days and month names, builds an
 * accessible list of the studied days and asks for a repaint.
 */
#include "history/ui/heat_view.h"

#include "chrome/ui/look.h"
#include "history/stats_view.h"

#include <QPainter>

namespace qc {

namespace {

constexpr int kCell = 13;
constexpr int kGap = 2;
constexpr int kLabelWidth = 18;
constexpr int kMonthHeight = 16;
// Monday comes first, matching row 0 of the grid.
const char* const kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};
// Indexed by heatLevel's result for a cell and by the level number in the legend.
const QColor kShades[] = {
    {0xe8, 0xe4, 0xdc}, {0xc6, 0xe4, 0xb0}, {0x8c, 0xc8, 0x6e}, {0x4a, 0x9a, 0x3c}, {0x1e, 0x64, 0x1e}};

int cellLeft(int column) {
    // Column 0 starts at 20 pixels, column 1 at 35, each later one 15 further.
    return kLabelWidth + kGap + column * (kCell + kGap);
}

} // namespace

HeatView::HeatView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("近 12 周学习日历"));
}

void HeatView::setDays(std::vector<DayMinutes> days, std::vector<std::string> months) {
    m_days = std::move(days);
    m_months = std::move(months);
    QStringList studied;
    for (const DayMinutes& day : m_days) {
        // Only days with some minutes are spoken. An empty list is replaced by the no-record
        // sentence.
        if (day.minutes > 0)
            studied << qs(spokenDay(day));
    }
    setAccessibleDescription(studied.isEmpty() ? QStringLiteral("没有学习记录")
                                               : studied.join(QStringLiteral("；")));
    update();
}

void HeatView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(songFont(9));
    painter.setPen(palette().color(QPalette::WindowText));
    // Each month name is given three cells of width, so it can run into the weeks that follow,
    // which carry no name.
    for (std::size_t week = 0; week < m_months.size(); ++week)
        painter.drawText(QRect(cellLeft(static_cast<int>(week)), 0, 3 * kCell, kMonthHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(m_months[week]));
    for (int row = 0; row < 7; ++row)
        painter.drawText(QRect(0, kMonthHeight + row * (kCell + kGap), kLabelWidth, kCell), Qt::AlignCenter,
                         QString::fromUtf8(kWeekdays[row]));
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        // Days fill the grid column by column: day i goes to row i % 7 and column i / 7. The first
        // day therefore lands in the Monday row.
        const int row = static_cast<int>(i % 7);
        const QRect cell(cellLeft(static_cast<int>(i / 7)), kMonthHeight + row * (kCell + kGap), kCell,
                         kCell);
        if (m_days[i].future) {
            painter.setPen(QColor(0xd0, 0xc8, 0xb8));
            painter.setBrush(Qt::NoBrush);
            // Shrinks the rectangle by one pixel so that the outline stays inside its 13-pixel
            // cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            continue;
        }
        painter.fillRect(cell, kShades[heatLevel(m_days[i].minutes)]);
    }
    // (size + 6) / 7 rounds a partial week up. For example, 80 days take 12 columns, and the
    // legend starts 4 pixels to their right.
    paintLegend(painter, cellLeft(static_cast<int>((m_days.size() + 6) / 7)) + 4);
}

// Right of the weeks, a shade and its words a line: "未学", "1 小时内", ….
void HeatView::paintLegend(QPainter& painter, int left) {
    painter.setFont(songFont(8));
    painter.setPen(palette().color(QPalette::WindowText));
    for (std::size_t level = 0; level < kHeatLegend.size(); ++level) {
        // Legend rows are spaced 2 pixels further apart than the grid rows.
        const int top = kMonthHeight + static_cast<int>(level) * (kCell + kGap + 2);
        painter.fillRect(QRect(left, top + 1, kCell - 2, kCell - 2), kShades[level]);
        painter.drawText(QRect(left + kCell + 1, top, width() - left - kCell - 1, kCell),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(kHeatLegend[level]));
    }
}

} // namespace qc
