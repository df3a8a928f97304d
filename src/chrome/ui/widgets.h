#pragma once
// The makers every window places its controls with: a kind, the system's control name as the
// objectName, a place in pixels (twRect), and for controls that show one, a text.
#include <QRect>
#include <QString>
#include <QWidget>

namespace qc {

template <class Widget> Widget* placed(QWidget* parent, const QString& name, const QRect& place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// A label, button, option, check box or frame with its caption.
template <class Widget>
Widget* placed(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* widget = new Widget(text, parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

} // namespace qc
