#include "chrome/ui/click_label.h"

#include <QMouseEvent>

namespace qc {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
    if (rect().contains(event->position().toPoint()))
        emit clicked(event->button());
    event->accept();
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}

} // namespace qc
