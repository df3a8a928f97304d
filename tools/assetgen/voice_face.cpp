// The face of the hour announcement window: the paper face with a small clock beside the title.
#include "faces.h"
#include "painting.h"

#include <QtMath>

namespace assetgen {

namespace {

// A clock face at three o'clock: ink rim, twelve ticks, two hands.
void smallClock(QPainter& painter, const QPointF& centre, double radius) {
    painter.setPen(QPen(tone::pine, 1.2));
    painter.setBrush(tone::paper);
    painter.drawEllipse(centre, radius, radius);
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = qDegreesToRadians(hour * 30.0);
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const double inner = hour % 3 == 0 ? radius * 0.62 : radius * 0.78;
        painter.drawLine(centre + direction * inner, centre + direction * (radius * 0.9));
    }
    painter.setPen(QPen(tone::ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(0, -radius * 0.7));
    painter.setPen(QPen(tone::cinnabar, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(radius * 0.5, 0));
}

} // namespace

void voiceFace(QPainter& painter, const WindowSpec& spec) {
    paperFace(painter, spec);
    const double band = px(spec.bandTwips);
    // Left of the centred title "报 时 设 定".
    smallClock(painter, QPointF(spec.size().width() / 2.0 - 66, band / 2.0), band * 0.34);
}

} // namespace assetgen
