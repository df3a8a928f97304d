#include "chrome/ui/program_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace qc {

namespace {

constexpr int kBelowTitle = 3;

// Four straight sides with the corner pixels left out: the stock frame's rounded line at this
// size. Filled as thin rectangles, not stroked as a rounded path: a stroke that long hands its
// filling to Qt's painting threads, and starting them held up the first frame.
void frameLine(QPainter* painter, const QRect& r, const QColor& colour) {
    painter->fillRect(r.left() + 1, r.top(), r.width() - 2, 1, colour);
    painter->fillRect(r.left() + 1, r.bottom(), r.width() - 2, 1, colour);
    painter->fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
    painter->fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
}

} // namespace

// The stock frame is a picture, and reading it at the first paint loads every picture plugin
// before the main window can show. The same line, drawn.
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
    const QRect frame = option->rect.adjusted(0, top, -1, -1);
    frameLine(painter, frame.translated(1, 1), QColor(255, 255, 255, 150));
    frameLine(painter, frame, QColor(0, 0, 0, 60));
}

} // namespace qc
