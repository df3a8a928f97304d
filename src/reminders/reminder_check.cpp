#include "reminders/reminder_check.h"

#include "reminders/reminder_store.h"
#include "settings/atomic_file.h"

#include <algorithm>
#include <utility>

namespace qc {

ReminderCheck::ReminderCheck(ProgramFolder folder, const Clock& clock, ClosingNotifier& notifier)
    : m_folder(std::move(folder)), m_clock(clock), m_notifier(notifier) {}

void ReminderCheck::refresh() {
    // Reading takes no lock; the leftover of an interrupted rewrite is looked after once a run.
    if (!m_recovered)
        m_recovered = tryRecoverCalendarWorkFile(m_folder);
    std::optional<FileStamp> stamp = stampOf(calendarFile(m_folder));
    if (m_looked && stamp == m_stamp)
        return;
    m_looked = true;
    m_stamp = stamp;
    m_bytes = readWholeFile(calendarFile(m_folder)).value_or(std::string());
    m_moments.clear();
    // Only the moments are needed here; prompts are decoded for the records that fall due.
    for (std::string_view line : storedLines(m_bytes))
        if (std::optional<DateTime> moment = parseReminderMoment(line))
            m_moments.push_back(toSeconds(*moment));
    std::sort(m_moments.begin(), m_moments.end());
}

std::vector<ReminderCheck::Due> ReminderCheck::dueNow() const {
    const long long now = toSeconds(m_clock.now());
    std::vector<Due> due;
    if (m_moments.empty() || m_moments.front() >= now)
        return due;
    // Each open or owed line stands for one copy in the store.
    std::vector<std::string> taken = m_open;
    taken.insert(taken.end(), m_owed.begin(), m_owed.end());
    for (std::string_view line : storedLines(m_bytes)) {
        if (auto shown = std::find(taken.begin(), taken.end(), line); shown != taken.end()) {
            taken.erase(shown);
            continue;
        }
        std::optional<Reminder> reminder = parseReminderLine(line);
        if (reminder && toSeconds(reminder->moment) < now)
            due.push_back({std::string(line), std::move(reminder->prompt)});
    }
    return due;
}

std::optional<long long> ReminderCheck::secondsToNextBeat() {
    refresh(); // a record written since the last check counts too
    const long long now = toSeconds(m_clock.now());
    const auto next = std::lower_bound(m_moments.begin(), m_moments.end(), now);
    // Every open or owed line was due when it was taken: only more moments past than those can
    // hold a record still to show, and only then are the lines read.
    const auto past = static_cast<std::size_t>(next - m_moments.begin());
    if (past > m_open.size() + m_owed.size() && !dueNow().empty())
        return 0; // overdue: shown at once, not at the next minute
    return next == m_moments.end() ? std::nullopt : std::optional<long long>(*next - now + 1);
}

bool ReminderCheck::removeOwed() {
    bool removed = false;
    while (!m_owed.empty()) {
        const Removal removal = removeStoredLine(m_folder, m_owed.front());
        if (removal == Removal::Busy)
            break; // a later check tries again
        if (removal == Removal::Failed || removal == Removal::TooLarge) {
            if (!std::exchange(m_toldNotStored, true))
                m_notifier.showNotice(removal == Removal::Failed ? calendarNotStored(m_folder)
                                                                 : calendarTooLarge(m_folder),
                                      "", {});
            break;
        }
        m_owed.erase(m_owed.begin());
        removed = true;
    }
    return removed;
}

void ReminderCheck::CheckReminders() {
    if (!storePendingReminders().failed.empty() && !std::exchange(m_toldNotStored, true))
        m_notifier.showNotice(calendarNotStored(m_folder), "", {});
    const bool changed = removeOwed();
    refresh();
    const std::vector<Due> due = dueNow();
    // All are taken before any is shown, so a check made while one shows cannot show them again.
    for (const Due& reminder : due)
        m_open.push_back(reminder.storedLine);
    for (const Due& reminder : due) {
        // An empty title: the popup keeps its own, "事 件 提 醒".
        m_notifier.showNotice(reminder.prompt, "", [this, line = reminder.storedLine] { closed(line); });
    }
    if (changed && m_changed)
        m_changed();
}

void ReminderCheck::closed(const std::string& storedLine) {
    m_open.erase(std::find(m_open.begin(), m_open.end(), storedLine));
    m_owed.push_back(storedLine);
    if (!removeOwed())
        return;
    refresh(); // a line gone is no longer due when the next wake is reckoned
    if (m_changed)
        m_changed();
}

} // namespace qc
