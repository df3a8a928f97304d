#include "chrome/ui/program_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace qc {

namespace {

constexpr int kBelowTitle = 3;
constexpr qreal kCorner = 3;

} // namespace

// The stock frame is a picture, and reading it at the first paint loads every picture plugin
// before the main window can show. The same rounded line, drawn.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    const int top =
        titled
            ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kBelowTitle
            : kBelowTitle;
    const QRectF frame = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(255, 255, 255, 150));
    painter->drawRoundedRect(frame.translated(1, 1), kCorner, kCorner);
    painter->setPen(QColor(0, 0, 0, 60));
    painter->drawRoundedRect(frame, kCorner, kCorner);
    painter->restore();
}

} // namespace qc
