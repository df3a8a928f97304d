/*
 * Greys the hovered chooser label, blackens the rest and shows its hint; a mouse move on the
 * window shows the description and blackens every label.
 */
#include "chrome/ui/hover_look.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/pressed_look.h"

#include <QEvent>

namespace qc {

namespace {
const QColor kGrey = QColor(0x80, 0x80, 0x80); // the original's 8421504
}

HoverLook::HoverLook(QWidget* window, QLabel* hint, QString description)
    : QObject(window), m_window(window), m_hint(hint), m_description(std::move(description)) {
    // Tracking gives the window moves with no button held, so leaving a label for the background
    // resets the look.
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
}

void HoverLook::add(ClickLabel* label, QString hint) {
    m_labels.push_back(label);
    connect(label, &ClickLabel::hovered, this, [this, label, hint] { highlight(label, hint); });
}

bool HoverLook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::MouseMove)
        highlight(nullptr, m_description);
    return QObject::eventFilter(watched, event);
}

void HoverLook::highlight(const ClickLabel* current, const QString& hint) {
    for (ClickLabel* label : m_labels)
        setTextColour(label, label == current ? kGrey : QColor(Qt::black));
    m_hint->setText(hint);
}

} // namespace qc
