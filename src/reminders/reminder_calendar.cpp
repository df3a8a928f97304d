#include "reminders/reminder_calendar.h"

#include <algorithm>

namespace qc {

void ReminderCalendar::chooseMonth(int month) {
    m_month = m_chosenMonth = std::clamp(month, 1, 12);
}

void ReminderCalendar::chooseYear(int year) {
    m_year = std::clamp(year, kFirstYear, kLastYear);
}

void ReminderCalendar::showPage(int year, int month) {
    chooseYear(year);
    chooseMonth(month);
}

std::map<DateTime, std::vector<std::string>> reminderMarks(const std::vector<Reminder>& reminders) {
    std::map<DateTime, std::vector<std::string>> marks;
    for (const Reminder& reminder : reminders)
        marks[dateOnly(reminder.moment)].push_back(formatTime(reminder.moment) + " " + reminder.prompt);
    return marks;
}

} // namespace qc
