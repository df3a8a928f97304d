#include "history/ui/heat_view.h"

#include "chrome/ui/look.h"

#include <QPainter>

namespace qc {

namespace {

constexpr int kCell = 15;
constexpr int kGap = 3;
constexpr int kLabelWidth = 18;
const char* const kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};

QColor shade(long long minutes) {
    if (minutes <= 0)
        return QColor(0xe8, 0xe4, 0xdc);
    if (minutes < 60)
        return QColor(0xc6, 0xe4, 0xb0);
    if (minutes < 180)
        return QColor(0x8c, 0xc8, 0x6e);
    if (minutes < 300)
        return QColor(0x4a, 0x9a, 0x3c);
    return QColor(0x1e, 0x64, 0x1e);
}

} // namespace

HeatView::HeatView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("近 12 周学习日历"));
}

void HeatView::setDays(std::vector<DayMinutes> days) {
    m_days = std::move(days);
    QStringList studied;
    for (const DayMinutes& day : m_days) {
        if (day.minutes > 0)
            studied << qs(spokenDay(day));
    }
    setAccessibleDescription(studied.isEmpty() ? QStringLiteral("没有学习记录")
                                               : studied.join(QStringLiteral("，")));
    update();
}

void HeatView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(songFont(9));
    painter.setPen(palette().color(QPalette::WindowText));
    for (int row = 0; row < 7; ++row)
        painter.drawText(QRect(0, row * (kCell + kGap), kLabelWidth, kCell), Qt::AlignCenter,
                         QString::fromUtf8(kWeekdays[row]));
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const int column = static_cast<int>(i / 7);
        const int row = static_cast<int>(i % 7);
        const QRect cell(kLabelWidth + kGap + column * (kCell + kGap), row * (kCell + kGap), kCell, kCell);
        if (m_days[i].future) {
            painter.setPen(QColor(0xd0, 0xc8, 0xb8));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            continue;
        }
        painter.fillRect(cell, shade(m_days[i].minutes));
    }
}

} // namespace qc
