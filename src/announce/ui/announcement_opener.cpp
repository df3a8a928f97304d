/*
 * Creates the settings window when start-up finds a stored announcement, or when it is opened
 * while none is alive; later openings reuse the living window.
 */
#include "announce/ui/announcement_opener.h"

#include "announce/voice_settings.h"

namespace qc {

AnnouncementOpener::AnnouncementOpener(QWidget* owner, const ProgramFolder& folder,
                                       HourAnnouncement& announcement, const AnnouncementParts& parts)
    : m_owner(owner), m_folder(folder), m_announcement(announcement), m_parts(parts) {}

void AnnouncementOpener::LoadVoiceTime() {
    if (const auto start = startUpAnnouncement(m_folder))
        create().begin(*start);
}

void AnnouncementOpener::open() {
    (m_window ? *m_window : create()).exec();
}

AnnouncementSettingsWindow& AnnouncementOpener::create() {
    m_window = new AnnouncementSettingsWindow(m_folder, m_announcement, m_parts, m_owner);
    return *m_window;
}

} // namespace qc
