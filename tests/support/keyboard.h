#pragma once
// A window as a keyboard-only user and a screen reader meet it: the Tab chain, the accessible
// name and role of a control, and the notifications a window shows.
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <set>
#include <vector>

namespace qc::test {

// The widgets Tab reaches in `window`, in order, from the first that holds the focus until the
// focus comes round to it again.
inline std::vector<QWidget*> tabChain(QWidget& window, int limit = 200) {
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &window)
        QTest::keyClick(&window, Qt::Key_Tab);
    std::vector<QWidget*> chain;
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (!chain.empty() && focus == chain.front()))
            break;
        chain.push_back(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
}

inline QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

inline QString accessibleName(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The notifications `window` shows for screen readers, by name, in the order they appear. Qt hands
// its accessibility events only to an active platform bridge, which the offscreen platform has
// not, so the appearing itself is watched: Qt tells a bridge of every widget shown. A notification
// made later is watched from its first showing, which polishes it first.
class ShownNotifications final : public QObject {
public:
    explicit ShownNotifications(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>())
            watch(child);
        window.installEventFilter(this);
    }
    std::vector<QString> names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            watch(static_cast<QChildEvent*>(event)->child());
        else if (event->type() == QEvent::Show && m_watched.count(watched))
            names.push_back(accessibleName(watched));
        return false;
    }

private:
    void watch(QObject* child) {
        QAccessibleInterface* face = accessible(child);
        if (face && face->role() == QAccessible::Notification && m_watched.insert(child).second)
            child->installEventFilter(this);
    }
    std::set<QObject*> m_watched;
};

} // namespace qc::test
