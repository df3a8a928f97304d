#include "chrome/ui/click_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace qc {

namespace {

// A label that acts, as assistive technologies see it: a button that can be pressed.
class AccessibleClickLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !label()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // A caption set in two lines is one name.
        return label()->text().remove(QChar(u'\n')).simplified();
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isEnabled())
            label()->press();
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* clickLabelInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickLabel*>(object);
    if (label && label->isButton())
        return new AccessibleClickLabel(label);
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::actAsButton() {
    static const bool installed = (QAccessible::installFactory(clickLabelInterface), true);
    (void)installed;
    m_button = true;
    // Tab only: a click takes no focus and so draws no mark, as before.
    setFocusPolicy(Qt::TabFocus);
    // One made before, when a name was set, would still present a label.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ClickLabel::press() {
    emit pressed(Qt::LeftButton);
    emit released(Qt::LeftButton);
    emit clicked(Qt::LeftButton);
}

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

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select;
    if (!m_button || !pressKey || event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        press();
    event->accept();
}

// The mark shows where the keys put the focus, and again when its window comes back; the focus a
// window gives its first control as it opens shows none, so the window opens as it always looked.
void ClickLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    const Qt::FocusReason r = event->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        m_keyFocus = true;
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_keyFocus = false;
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    paintFace(event);
    if (!hasFocus() || !m_keyFocus)
        return;
    // A dotted line in the caption's colour, a pixel inside the face.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void ClickLabel::paintFace(QPaintEvent* event) {
    QLabel::paintEvent(event);
}

} // namespace qc
