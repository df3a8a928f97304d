#include "history/ui/day_bars_view.h"

#include "chrome/ui/look.h"

#include <QPainter>

#include <algorithm>

namespace qc {

namespace {

const QColor kBar{0x4a, 0x9a, 0x3c};
const QColor kGrid{0xd8, 0xd0, 0xc0};
constexpr int kScaleSteps = 4;
constexpr int kTitleHeight = 22;
constexpr int kScaleWidth = 34;
constexpr int kMargin = 6;
constexpr double kBarShare = 0.7;

QString title() {
    return QStringLiteral("近 30 天每天学习的分钟数（最右一栏是今天）");
}

} // namespace

DayBarsView::DayBarsView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(title());
}

void DayBarsView::setDays(std::vector<DayMinutes> days) {
    m_days = std::move(days);
    QStringList parts;
    for (const DayMinutes& day : m_days)
        parts << qs(spokenDay(day));
    setAccessibleDescription(parts.join(QStringLiteral("，")));
    update();
}

long long DayBarsView::scaleTop() const {
    long long most = 0;
    for (const DayMinutes& day : m_days)
        most = std::max(most, day.minutes);
    return std::max(60LL, (most + 59) / 60 * 60);
}

void DayBarsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(songFont(9, true));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), kTitleHeight), Qt::AlignCenter, title());

    const QRect plot(kScaleWidth, kTitleHeight + kMargin, width() - kScaleWidth - kMargin,
                     height() - kTitleHeight - 2 * kMargin);
    const long long top = scaleTop();
    painter.setFont(songFont(8));
    for (int step = 0; step <= kScaleSteps; ++step) {
        const int y = plot.bottom() - plot.height() * step / kScaleSteps;
        painter.setPen(kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, y - 8, kScaleWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(top * step / kScaleSteps));
    }
    if (m_days.empty())
        return;
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(m_days.size());
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const double height =
            plot.height() * static_cast<double>(m_days[i].minutes) / static_cast<double>(top);
        const double left = plot.left() + slot * (static_cast<double>(i) + (1 - kBarShare) / 2);
        painter.fillRect(QRectF(left, plot.bottom() - height, slot * kBarShare, height), kBar);
    }
}

} // namespace qc
