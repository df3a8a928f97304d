#pragma once
// The makers every window places its controls with: a kind, the system's control name as the
// objectName, a place in pixels (twRect).
#include <QLabel>
#include <QRect>
#include <QString>

namespace qc {

template <class Widget> Widget* placed(QWidget* parent, const QString& name, const QRect& place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

inline QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = placed<QLabel>(parent, name, place);
    label->setText(text);
    return label;
}

} // namespace qc
