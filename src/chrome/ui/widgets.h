#pragma once
// The makers every window places its controls with: a kind, the system's control name as the
// objectName, a place in pixels (twRect), and for controls that show one, a text.
#include "chrome/ui/option_group.h"

#include <QAbstractButton>
#include <QRect>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

#include <vector>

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

// Option buttons that stand for the values of an enum, `first` and on in order, grouped as above:
// a click on one (an arrow key onto it too) tells `choose` its value.
template <class Value, class Options, class Choose>
void bindOptions(const Options& options, Value first, Choose choose, const QString& name = {}) {
    groupOptions({options.begin(), options.end()}, name);
    int value = static_cast<int>(first);
    for (QAbstractButton* option : options)
        QObject::connect(option, &QAbstractButton::clicked, option,
                         [choose, chosen = static_cast<Value>(value++)] { choose(chosen); });
}

// Checks the option of `value` among options bound from `first`, telling no one: the window shows
// what its model holds.
template <class Value, class Options> void showOption(const Options& options, Value first, Value value) {
    QAbstractButton* option =
        options[static_cast<std::size_t>(static_cast<int>(value) - static_cast<int>(first))];
    const QSignalBlocker quiet(option);
    option->setChecked(true);
}

} // namespace qc
