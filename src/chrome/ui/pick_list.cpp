/*
 * Gives a combo box marked by speakPicks an accessible interface that names it by caption and
 * current value together, and speaks each choice made while it holds the focus. speakPicks
 * attaches a PickVoice child as the mark, installs the interface factory at its first call, and
 * drops any interface Qt already built for the box. The factory knows a marked box only by that
 * direct child, so the mark must be in place before the old interface is dropped and rebuilt.
 */
#include "chrome/ui/pick_list.h"

#include "chrome/ui/live_announcement.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace qc {

namespace {

// Marks a picked list and speaks its changes.
class PickVoice final : public QObject {
public:
    // The announcement is looked up once, from the window the box is in when speakPicks runs; as
    // the box's child, this object goes with the box.
    explicit PickVoice(QComboBox* box) : QObject(box), m_announcement(&announcementOf(box->window())) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            // An open list speaks its own items.
            if (box->hasFocus() && !box->view()->isVisible())
                m_announcement->announce(box->currentText());
        });
    }

private:
    LiveAnnouncement* m_announcement;
};

class AccessiblePickList final : public QAccessibleWidget {
public:
    explicit AccessiblePickList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A caption "Class" with "Three" chosen gives "Class Three"; with no caption, trimming
        // leaves just "Three".
        return QStringLiteral("%1 %2").arg(caption(), box()->currentText()).trimmed();
    }
    // The caption is in the name: a label named beside it would be said in its place.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return found;
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString caption() const {
        QString caption = box()->accessibleName();
        // Only the first label with a non-empty name is taken, and only when the box has no
        // accessible name of its own. A label "&Grade：" gives "Grade", without its shortcut mark
        // or full-width colon.
        for (const auto& [label, relation] : QAccessibleWidget::relations(QAccessible::Label))
            if (caption.isEmpty())
                caption = label->text(QAccessible::Name);
        return caption.remove(QChar(u'&')).remove(QChar(u'：')).trimmed();
    }
};

// Returning null for any other object lets Qt build its usual interface.
QAccessibleInterface* pickListInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && box->findChild<PickVoice*>(QString(), Qt::FindDirectChildrenOnly))
        return new AccessiblePickList(box);
    return nullptr;
}

} // namespace

void speakPicks(QComboBox* box) {
    // A function-local static is set up once, so the factory is installed only at the first call.
    static const bool installed = (QAccessible::installFactory(pickListInterface), true);
    (void)installed;
    new PickVoice(box);
    // One made before would still present Qt's own list.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace qc
