#pragma once
// Dialog4's state: the month and year its month calendar shows, and the days that hold reminders.
#include "reminders/reminder_store.h"

#include <map>
#include <string>
#include <vector>

namespace qc {

class ReminderCalendar {
public:
    // The store reads back only four-digit years, so the chooser keeps to them.
    static constexpr int kFirstYear = 1000;
    static constexpr int kLastYear = 9999;

    explicit ReminderCalendar(const DateTime& today)
        : m_year(today.year), m_month(today.month), m_chosenMonth(today.month) {}

    int year() const { return m_year; }
    // The month the calendar shows, and the one the month list shows chosen.
    int month() const { return m_month; }
    int chosenMonth() const { return m_chosenMonth; }

    void chooseMonth(int month);
    void chooseYear(int year);
    // The click on "年份：": March of the shown year; the month list keeps its choice.
    void showMarch() { m_month = 3; }
    // The calendar turned its page by itself (a day of the next month clicked, a key pressed).
    void showPage(int year, int month);

private:
    int m_year;
    int m_month;
    int m_chosenMonth;
};

// The days that hold reminders, each with its lines "9:30:00 交作业" in file order.
std::map<DateTime, std::vector<std::string>> reminderMarks(const std::vector<Reminder>& reminders);

} // namespace qc
