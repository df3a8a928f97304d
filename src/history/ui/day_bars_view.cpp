/*
 * Paints a bar per day under a title, with a minute scale, grid lines, date labels under marked
 * days and an optional dashed goal line. setDays stores the data, rebuilds the accessible
 * description from it and asks for a repaint. paintEvent draws everything against the scale from
 * scaleTop.
 */
#include "history/ui/day_bars_view.h"

#include "chrome/ui/look.h"
#include "history/stats_view.h"

#include <QPainter>

#include <algorithm>

namespace qc {

namespace {

const QColor kBar{0x4a, 0x9a, 0x3c};
const QColor kGrid{0xd8, 0xd0, 0xc0};
const QColor kGoal{0xc0, 0x50, 0x30};
constexpr int kScaleSteps = 4;
constexpr int kTitleHeight = 22;
constexpr int kDateHeight = 16;
constexpr int kScaleWidth = 34;
constexpr int kMargin = 6;
// Each bar fills 70% of its slot and is centred in it, leaving 15% empty on either side.
constexpr double kBarShare = 0.7;

QString title() {
    return QStringLiteral("近 30 天每天学习的分钟数（最右一栏是今天）");
}

} // namespace

DayBarsView::DayBarsView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(title());
}

void DayBarsView::setDays(std::vector<DayMinutes> days, long long goalMinutes) {
    m_days = std::move(days);
    m_goalMinutes = goalMinutes;
    QStringList parts;
    if (m_goalMinutes > 0)
        parts << qs("每日目标 " + durationText(m_goalMinutes));
    for (const DayMinutes& day : m_days)
        parts << qs(spokenDay(day));
    setAccessibleDescription(parts.join(QStringLiteral("；")));
    update();
}

long long DayBarsView::scaleTop() const {
    long long most = m_goalMinutes;
    for (const DayMinutes& day : m_days)
        most = std::max(most, day.minutes);
    // Rounds up to whole hours. For example, a longest day of 75 minutes gives (75+59)/60*60 =
    // 120. No minutes at all gives the floor of 60, which also keeps yOf from dividing by zero.
    return std::max(60LL, (most + 59) / 60 * 60);
}

void DayBarsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(songFont(9, true));
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    painter.drawText(QRect(0, 0, width(), kTitleHeight), Qt::AlignCenter, title());

    const QRect plot(kScaleWidth, kTitleHeight + kMargin, width() - kScaleWidth - kMargin,
                     height() - kTitleHeight - 2 * kMargin - kDateHeight);
    const long long top = scaleTop();
    const auto yOf = [&](long long minutes) {
        return plot.bottom() - plot.height() * static_cast<double>(minutes) / static_cast<double>(top);
    };
    painter.setFont(songFont(8));
    for (int step = 0; step <= kScaleSteps; ++step) {
        // Because top is a multiple of 60, dividing it by four steps stays exact. With top 120 the
        // labels read 0, 30, 60, 90 and 120.
        const int y = plot.bottom() - plot.height() * step / kScaleSteps;
        painter.setPen(kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(0, y - 8, kScaleWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(top * step / kScaleSteps));
    }
    // With no days the scale and grid are still drawn. Returning here also keeps slot from
    // dividing by zero.
    if (m_days.empty())
        return;
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(m_days.size());
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const double left = plot.left() + slot * static_cast<double>(i);
        const double y = yOf(m_days[i].minutes);
        painter.fillRect(QRectF(left + slot * (1 - kBarShare) / 2, y, slot * kBarShare, plot.bottom() - y),
                         kBar);
        // Only marked days get a date: a 40-pixel box centred under the bar.
        if (!m_days[i].marked)
            continue;
        painter.setPen(text);
        const QRectF date(left + slot / 2 - 20, plot.bottom() + 2, 40, kDateHeight);
        painter.drawText(date, Qt::AlignHCenter | Qt::AlignTop, qs(m_days[i].label));
    }
    if (m_goalMinutes <= 0)
        return;
    // The goal line is drawn after the bars so that it lies over them.
    const double goal = yOf(m_goalMinutes);
    painter.setPen(QPen(kGoal, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), goal), QPointF(plot.right(), goal));
    painter.drawText(QRectF(plot.left() + 2, goal - 15, 60, 14), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("目标"));
}

} // namespace qc
