/*
 * Gives each window one invisible notification widget that assistive technologies speak. A factory
 * presents the widget as a Notification, announcementOf finds or makes it among the window's
 * direct children, and announce shows it again with the new text as its name.
 */
#include "chrome/ui/live_announcement.h"

#include <QAccessibleWidget>

namespace qc {

namespace {

QAccessibleInterface* announcementInterface(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<LiveAnnouncement*>(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

// No size and no focus: it takes no place and no click from the window.
LiveAnnouncement::LiveAnnouncement(QWidget* window) : QWidget(window) {
    static const bool installed = (QAccessible::installFactory(announcementInterface), true);
    (void)installed;
    setObjectName(QStringLiteral("Announcement"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LiveAnnouncement::announce(const QString& text) {
    // Hidden first, so that the show that follows is a fresh appearance even when it was already
    // shown.
    hide();
    setAccessibleName(text);
    show();
}

LiveAnnouncement& announcementOf(QWidget* window) {
    if (auto* made = window->findChild<LiveAnnouncement*>(QString(), Qt::FindDirectChildrenOnly))
        return *made;
    return *new LiveAnnouncement(window);
}

} // namespace qc
