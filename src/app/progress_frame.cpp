/*
 * Builds the day's progress display as a sunken frame with a child fill widget whose width follows
 * setShare. An accessibility factory, installed once, gives each ProgressFrame a progress-bar
 * interface. That interface reads percent(). setShare resizes the fill on every call but sends an
 * accessibility value change only when the rounded percent changes.
 */
#include "app/progress_frame.h"

#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qc {

namespace {

// PicFill: orange above, deep red below. Painted rather than styled: a style sheet would load Qt's
// style-sheet engine before the first frame.
class ProgressFill final : public QWidget {
public:
    // Opaque, and its shade hangs on the height only: a growing fill paints just its new columns.
    explicit ProgressFill(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_StaticContents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The gradient runs top to bottom, so its colours depend on the height only.
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, QColor(0xe8, 0x73, 0x4a));
        shade.setColorAt(1, QColor(0xb3, 0x26, 0x1e));
        QPainter(this).fillRect(rect(), shade);
    }
};

class AccessibleProgress final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(ProgressFrame* frame) : QAccessibleWidget(frame, QAccessible::ProgressBar) {}

    // Exposes the value interface, so assistive tools can read the current, minimum and maximum
    // values.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(frame()->percent());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return frame()->percent(); }
    // Ignores any value set from outside: the value changes only through setShare.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressFrame* frame() const { return static_cast<ProgressFrame*>(widget()); }
};

// Returns null for any object that is not a ProgressFrame, which leaves those objects to other
// factories.
QAccessibleInterface* progressInterface(const QString&, QObject* object) {
    if (auto* frame = qobject_cast<ProgressFrame*>(object))
        return new AccessibleProgress(frame);
    return nullptr;
}

} // namespace

ProgressFrame::ProgressFrame(QWidget* parent) : QFrame(parent), m_fill(new ProgressFill(this)) {
    // The static local's initialiser runs only on the first construction, so the factory is
    // installed once per process.
    static const bool installed = (QAccessible::installFactory(progressInterface), true);
    (void)installed;
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_fill->setObjectName(QStringLiteral("PicFill"));
    // Starts empty, matching the initial `m_percent` of 0.
    m_fill->resize(0, 0);
}

void ProgressFrame::setShare(double share) {
    // Example: width 200 and share 0.333 give 66.6 + 0.5, truncated to 67 pixels, and lround(33.3)
    // gives 33 percent. A share of 1.2 is clamped to the full width and 100. The fill width uses
    // the frame's width at this call.
    const int fill = static_cast<int>(share * width() + 0.5);
    m_fill->resize(std::clamp(fill, 0, width()), height());
    const int percent = std::clamp(static_cast<int>(std::lround(share * 100)), 0, 100);
    // The fill can grow by pixels without an event; assistive tools hear only whole-percent
    // changes.
    if (percent == m_percent)
        return;
    m_percent = percent;
    QAccessibleValueChangeEvent event(this, percent);
    QAccessible::updateAccessibility(&event);
}

} // namespace qc
