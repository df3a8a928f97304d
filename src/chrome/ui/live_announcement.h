#pragma once
// A window's spoken announcements: an invisible notification that assistive technologies read
// when it shows, whatever holds the focus. Screen readers on the Linux desktop ignore Qt's alert
// event but speak a notification as it appears.
#include <QWidget>

namespace qc {

class LiveAnnouncement final : public QWidget {
    Q_OBJECT
public:
    explicit LiveAnnouncement(QWidget* window);
    void announce(const QString& text);
};

// The announcement of `window`, made at the first asking.
LiveAnnouncement& announcementOf(QWidget* window);

} // namespace qc
