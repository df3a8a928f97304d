/*
 * Joins option buttons into one exclusive group that acts as a single stop in the tab chain: the
 * arrow keys move the choice round the group, and only the chosen option takes Tab. Given a name,
 * the options' box is presented to accessibility as a named grouping. When their parent holds
 * other widgets, the options are first moved into a new box laid over them.
 */
#include "chrome/ui/option_group.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>

#include <algorithm>

namespace qc {

namespace {

// Owned by the group, so it ends with the group. It filters each option's keys and resets the
// focus policies whenever any option toggles.
class OptionKeys final : public QObject {
public:
    explicit OptionKeys(QButtonGroup* group) : QObject(group), m_group(group) {
        connect(group, &QButtonGroup::buttonToggled, this, &OptionKeys::reachChosen);
        for (QAbstractButton* option : group->buttons())
            option->installEventFilter(this);
        reachChosen();
    }

protected:
    // Down and right go forward, up and left go back; any other key or event passes on to the
    // option.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Right)
            return move(static_cast<QAbstractButton*>(watched), 1);
        if (key == Qt::Key_Up || key == Qt::Key_Left)
            return move(static_cast<QAbstractButton*>(watched), -1);
        return false;
    }

private:
    // The next option that can be chosen, round the group.
    bool move(QAbstractButton* from, int step) {
        const QList<QAbstractButton*> options = m_group->buttons();
        const auto count = options.size();
        qsizetype at = options.indexOf(from);
        // Tries each other option once, starting beside the current one. Clicking one checks it,
        // and the toggle then moves Tab to it.
        for (qsizetype i = 1; i < count; ++i) {
            // The double modulo keeps the index in range when stepping back. With 4 options, at 0
            // with step -1 and i of 1, it gives (-1 % 4 + 4) % 4 = 3, the last option.
            QAbstractButton* next = options[((at + step * i) % count + count) % count];
            if (next->isEnabled() && next->isVisibleTo(next->window())) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
                return true;
            }
        }
        // The key is taken even when no other option can be chosen, so an arrow never moves the
        // focus out of the group.
        return true;
    }

    // Only the chosen option takes Tab; with none chosen, each does.
    void reachChosen() {
        QAbstractButton* chosen = m_group->checkedButton();
        for (QAbstractButton* option : m_group->buttons())
            option->setFocusPolicy(!chosen || option == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QButtonGroup* m_group;
};

constexpr const char* kGroupBox = "qcOptionGroup";

// A grouping, as a frame with a caption is: screen readers say its name as the focus enters it.
QAccessibleInterface* groupInterface(const QString&, QObject* object) {
    // Only boxes marked by nameGroup are presented as groupings; any other object is left to other
    // factories.
    if (object->isWidgetType() && object->property(kGroupBox).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

// The options' own box when it holds nothing else, else an invisible box laid over them.
QWidget* boxOf(const std::vector<QAbstractButton*>& options) {
    QWidget* parent = options.front()->parentWidget();
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The parent holds nothing but the options, so it can stand as the group's box itself.
    if (std::all_of(children.begin(), children.end(), [&options](QWidget* child) {
            return std::find(options.begin(), options.end(), child) != options.end();
        }))
        return parent;
    QRect around;
    for (QAbstractButton* option : options)
        around = around.united(option->geometry());
    auto* box = new QWidget(parent);
    box->setGeometry(around);
    for (QAbstractButton* option : options) {
        // Screen positions are kept. An option at (40,30) in a box whose top-left is (20,10) lands
        // at (20,20).
        const QRect place = option->geometry().translated(-around.topLeft());
        // Moving to a new parent leaves a button hidden, so each is shown again unless it had been
        // hidden by an explicit call.
        const bool hidden = option->isHidden() && option->testAttribute(Qt::WA_WState_ExplicitShowHide);
        option->setParent(box);
        option->setGeometry(place);
        option->setHidden(hidden);
    }
    box->show();
    return box;
}

// The options' box, named for the group.
void nameGroup(const std::vector<QAbstractButton*>& options, const QString& name) {
    static const bool installed = (QAccessible::installFactory(groupInterface), true);
    (void)installed;
    QWidget* box = boxOf(options);
    box->setProperty(kGroupBox, true);
    // One made before would present a plain widget.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    box->setAccessibleName(name);
}

} // namespace

void groupOptions(const std::vector<QAbstractButton*>& options, const QString& name) {
    // The group belongs to the first option's parent widget and goes with it.
    auto* group = new QButtonGroup(options.front()->parentWidget());
    for (QAbstractButton* option : options)
        group->addButton(option);
    // Made after every button has been added, since it filters only the buttons in the group when
    // it is made.
    new OptionKeys(group);
    if (!name.isEmpty())
        nameGroup(options, name);
}

} // namespace qc
