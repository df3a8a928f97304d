#pragma once
// The hour announcement as the main window holds it: the window Dialog6, created hidden at start
// when an announcement is stored, opened by "语音报时", created anew once it was closed.
#include "announce/ui/announcement_settings_window.h"
#include "chrome/autostart_entries.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/qt_prompter.h"

#include <QPointer>

namespace qc {

class HourAnnouncement {
public:
    HourAnnouncement(QWidget* owner, const ProgramFolder& folder, const Clock& clock,
                     QueuedNotifier& notifier);
    // The window goes first: it works through the players and entries held here.
    ~HourAnnouncement() { delete m_window; }
    HourAnnouncement(const HourAnnouncement&) = delete;
    HourAnnouncement& operator=(const HourAnnouncement&) = delete;

    // The start-up step: the window, hidden, with its check running, unless Tocka tells the time
    // or nothing is stored.
    void LoadVoiceTime();
    // Modal; returns when the window is hidden or closed.
    void open();

private:
    AnnouncementSettingsWindow& create();

    QWidget* m_owner;
    const ProgramFolder& m_folder;
    XdgAutostartEntries m_autostart;
    QtProgramStarter m_starter;
    QtMediaPlayer m_meds;
    QtMediaPlayer m_meds2;
    AnnouncementWindowParts m_parts;
    QPointer<AnnouncementSettingsWindow> m_window;
};

} // namespace qc
