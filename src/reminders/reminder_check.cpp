#include "reminders/reminder_check.h"

#include "reminders/reminder_store.h"
#include "settings/atomic_file.h"

#include <algorithm>

namespace qc {

ReminderCheck::ReminderCheck(ProgramFolder folder, const Clock& clock, ModalNotifier& notifier)
    : m_folder(std::move(folder)), m_clock(clock), m_notifier(notifier) {}

void ReminderCheck::refresh() {
    FolderLock lock(calendarFile(m_folder).parent_path());
    if (!lock.busy())
        recoverCalendarWorkFile(m_folder);
    std::optional<FileStamp> stamp = stampOf(calendarFile(m_folder));
    if (stamp && stamp == m_stamp)
        return;
    m_stamp = stamp;
    m_bytes = readWholeFile(calendarFile(m_folder)).value_or(std::string());
    m_earliest.reset();
    // Only the moments are needed here; prompts are decoded for the records that fall due.
    for (std::string_view line : storedLines(m_bytes))
        if (std::optional<DateTime> moment = parseReminderMoment(line))
            m_earliest = std::min(m_earliest.value_or(toSeconds(*moment)), toSeconds(*moment));
}

std::vector<ReminderCheck::Due> ReminderCheck::dueNow() const {
    const long long now = toSeconds(m_clock.now());
    std::vector<Due> due;
    if (!m_earliest || *m_earliest >= now)
        return due;
    for (std::string_view line : storedLines(m_bytes)) {
        std::optional<Reminder> reminder = parseReminderLine(line);
        if (reminder && toSeconds(reminder->moment) < now)
            due.push_back({std::string(line), std::move(reminder->prompt)});
    }
    return due;
}

void ReminderCheck::CheckReminders() {
    if (m_running)
        return;
    m_running = true;
    refresh();
    std::vector<Due> due = dueNow();
    for (const Due& reminder : due) {
        // An empty title: the popup keeps its own, "事 件 提 醒".
        m_notifier.showNotice(reminder.prompt, "");
        removeStoredLine(m_folder, reminder.storedLine);
    }
    m_running = false;
    if (!due.empty() && m_changed)
        m_changed();
}

} // namespace qc
