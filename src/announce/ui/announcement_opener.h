#pragma once
// Dialog6 as the main window holds it: created hidden at start when an announcement is stored,
// opened by "语音报时", created anew once it was closed. The announcement it edits and the parts it
// works through belong to main.
#include "announce/ui/announcement_settings_window.h"

#include <QPointer>

namespace qc {

class AnnouncementOpener {
public:
    AnnouncementOpener(QWidget* owner, const ProgramFolder& folder, HourAnnouncement& announcement,
                       const AnnouncementParts& parts);
    ~AnnouncementOpener() { delete m_window; }
    AnnouncementOpener(const AnnouncementOpener&) = delete;
    AnnouncementOpener& operator=(const AnnouncementOpener&) = delete;

    // The start-up step: the window, hidden, with its check running, unless Tocka tells the time
    // or nothing is stored.
    void LoadVoiceTime();
    // Modal; returns when the window is hidden or closed.
    void open();

private:
    AnnouncementSettingsWindow& create();

    QWidget* m_owner;
    const ProgramFolder& m_folder;
    HourAnnouncement& m_announcement;
    const AnnouncementParts& m_parts;
    QPointer<AnnouncementSettingsWindow> m_window;
};

} // namespace qc
