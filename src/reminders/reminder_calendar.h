#pragma once
// Dialog4's state: the month and year its month calendar shows, and the days that hold reminders.
#include "reminders/reminder_store.h"

#include <map>
#include <memory>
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

// The days that hold reminders, from the records as stored. Only moments are read here; a day's
// prompts are decoded when its lines are asked for, so a store of many years opens at once.
class ReminderMarks {
public:
    explicit ReminderMarks(std::string storedRecords = {});
    // The days holding reminders from `first` up to, not including, `end`.
    std::vector<DateTime> daysBetween(const DateTime& first, const DateTime& end) const;
    // The day's reminders, "9:30:00 交作业" a line each, in file order.
    std::vector<std::string> linesOf(const DateTime& day) const;

private:
    struct Record {
        DateTime moment;
        std::string_view line;
    };
    std::unique_ptr<const std::string> m_bytes; // where the lines point, moved with them
    std::map<DateTime, std::vector<Record>> m_days;
};

} // namespace qc
