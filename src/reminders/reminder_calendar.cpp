/*
 * Keeps the month calendar's page inside a valid month and four-digit year, and indexes stored
 * reminder records by day. ReminderMarks owns the stored bytes, keeps each record as a view into
 * them, and decodes a prompt only when linesOf asks.
 */
#include "reminders/reminder_calendar.h"

#include <algorithm>

namespace qc {

void ReminderCalendar::chooseMonth(int month) {
    // Sets both the shown and the chosen month; out-of-range input is pinned, so 13 gives December
    // and 0 gives January.
    m_month = m_chosenMonth = std::clamp(month, 1, 12);
}

void ReminderCalendar::chooseYear(int year) {
    m_year = std::clamp(year, kFirstYear, kLastYear);
}

void ReminderCalendar::showPage(int year, int month) {
    chooseYear(year);
    // Going through chooseMonth means a page turned by the calendar also becomes the month list's
    // choice, unlike showMarch.
    chooseMonth(month);
}

ReminderMarks::ReminderMarks(std::string storedRecords)
    : m_bytes(std::make_unique<const std::string>(std::move(storedRecords))) {
    // Lines whose moment does not parse are skipped; the rest are grouped under their date without
    // the time, in file order.
    for (std::string_view line : storedLines(*m_bytes))
        if (std::optional<DateTime> moment = parseReminderMoment(line))
            m_days[dateOnly(*moment)].push_back({*moment, line});
}

std::vector<DateTime> ReminderMarks::daysBetween(const DateTime& first, const DateTime& end) const {
    std::vector<DateTime> days;
    // A half-open range over the day keys: a day equal to `first` is included, one equal to `end`
    // is not.
    for (auto it = m_days.lower_bound(first); it != m_days.end() && it->first < end; ++it)
        days.push_back(it->first);
    return days;
}

std::vector<std::string> ReminderMarks::linesOf(const DateTime& day) const {
    std::vector<std::string> lines;
    if (auto found = m_days.find(day); found != m_days.end())
        for (const Record& record : found->second)
            lines.push_back(formatTime(record.moment) + " " + parseReminderLine(record.line)->prompt);
    return lines;
}

} // namespace qc
