#pragma once
// Lays a stored plan out month by month on pages of 6 x 7 cells: one chapter of one subject per
// working day, the subjects taking turns, then one day of final review per subject. Pages once
// laid out are kept, so paging back and forth never lays a month out twice.
#include "plan/plan_record.h"
#include "settings/date_time.h"

#include <array>
#include <string>
#include <vector>

namespace qc {

inline constexpr int kCalendarCells = 42;
inline constexpr std::string_view kRestDayText = "休息日";
inline constexpr std::string_view kFinalReviewText = "总复习";

struct CalendarCell {
    std::string day;     // "1" ... "31", or empty where the layout did not reach
    std::string subject; // a subject, "休息日", "总复习" or empty
    std::string chapter; // "第 3 章" or empty
    bool red = false;    // rest days
    bool operator==(const CalendarCell&) const = default;
};

struct CalendarPage {
    int year = 0;
    int month = 0;                                  // 1 ... 12
    std::array<CalendarCell, kCalendarCells> cells; // cell c at index c - 1
};

class PlanCalendar {
public:
    // Lays out the plan date's month as page 1. `top` is the subject of the first study day.
    PlanCalendar(std::vector<SubjectRecord> records, std::vector<int> restWeekdays, const DateTime& planDate,
                 int top = 1);

    const CalendarPage& page() const { return m_screen; }
    int shownPage() const { return m_shown; }
    int keptPages() const { return static_cast<int>(m_pages.size()); }
    bool ended() const { return m_ended; }
    const std::vector<SubjectRecord>& workingCopy() const { return m_records; }

    bool IsWeekEnd(const DateTime& date) const;

    // Lays out the month after the last one laid out and shows it; only from the last kept page of
    // a plan that has not ended.
    void NextDateS();
    // The previous and the next kept page.
    void ReadReview();
    void ReadReviewS();

private:
    void LoadDate(const DateTime& planDate);
    void SaveReview();
    void Clear_Str(int year, int month);
    void layDay(const DateTime& date, CalendarCell& cell);
    bool applyDayRule(const DateTime& date, CalendarCell& cell);
    void reviewDay(const DateTime& date, CalendarCell& cell);
    void study(CalendarCell& cell, int day);
    void layMonth(const DateTime& first, int fromDay, int toDay);
    void nextSubject();

    std::vector<SubjectRecord> m_records; // the working copy
    std::vector<int> m_restWeekdays;
    std::size_t m_pointer = 0; // the subject the next study day goes to
    std::size_t m_finishedRun = 0;
    bool m_reviewing = false;
    long long m_reviewLeft = 0;
    bool m_ended = false;
    DateTime m_generationFirst; // the first day of the last month laid out
    CalendarPage m_screen;
    std::vector<CalendarPage> m_pages;
    int m_shown = 0;
};

} // namespace qc
