#pragma once
// The makers every window places its controls with: a kind, the system's control name as the
// objectName, a place in pixels (twRect), and for controls that show one, a text.
#include <QAbstractButton>
#include <QButtonGroup>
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

// Option buttons that choose one thing together: the arrow keys move among them alone, and Tab
// passes from the chosen one to the next control.
inline void groupOptions(std::initializer_list<QAbstractButton*> options) {
    auto* group = new QButtonGroup((*options.begin())->parentWidget());
    for (QAbstractButton* option : options)
        group->addButton(option);
}

} // namespace qc
