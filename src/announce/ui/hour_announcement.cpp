/*
 * Creates the settings window at start-up when an announcement is stored, or when it is opened
 * while none is alive; otherwise it reopens the living one.
 */
#include "announce/ui/hour_announcement.h"

#include "announce/voice_settings.h"

namespace qc {

HourAnnouncement::HourAnnouncement(QWidget* owner, const ProgramFolder& folder, const Clock& clock,
                                   QueuedNotifier& notifier)
    : m_owner(owner), m_folder(folder), m_meds(folder),
      m_meds2(folder), m_parts{clock, m_autostart, m_starter, notifier, m_meds, m_meds2} {}

void HourAnnouncement::LoadVoiceTime() {
    if (const auto start = startUpAnnouncement(m_folder))
        create().begin(*start);
}

void HourAnnouncement::open() {
    (m_window ? *m_window : create()).exec();
}

AnnouncementSettingsWindow& HourAnnouncement::create() {
    m_window = new AnnouncementSettingsWindow(m_folder, m_parts, m_owner);
    return *m_window;
}

} // namespace qc
