#pragma once
// A scroller that the keys move while it holds the focus; Qt's scroll bars leave the keys to their
// scroll area.
#include <QKeyEvent>
#include <QScrollBar>

namespace qc {

class ArrowScrollBar final : public QScrollBar {
public:
    explicit ArrowScrollBar(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal)
        : QScrollBar(orientation, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }
};

} // namespace qc
