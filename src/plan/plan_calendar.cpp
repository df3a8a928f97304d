/*
 * Lays the plan out day by day, using up a working copy of the records. LoadDate lays the plan
 * date's month from that day on, and each NextDateS lays the following month from its 1st. Each
 * laid page is appended to m_pages by SaveReview. A working day goes through applyDayRule, which
 * skips finished subjects and gives one chapter to the subject at m_pointer. Once every subject is
 * finished, reviewDay lays one final-review day per subject and then sets m_ended, which stops all
 * further laying. ReadReview and ReadReviewS only move among the kept pages.
 */
#include "plan/plan_calendar.h"

#include <algorithm>

namespace qc {

namespace {

CalendarCell restCell(const DateTime& date) {
    return {std::to_string(date.day), std::string(kRestDayText), {}, true};
}

} // namespace

PlanCalendar::PlanCalendar(std::vector<SubjectRecord> records, std::vector<int> restWeekdays,
                           const DateTime& planDate, int top)
    : m_records(std::move(records)), m_restWeekdays(std::move(restWeekdays)) {
    // A top outside 1 ... size leaves the first study day on subject 0.
    if (top >= 1 && static_cast<std::size_t>(top) <= m_records.size())
        m_pointer = static_cast<std::size_t>(top - 1);
    // With no records the layout has ended from the start, so layMonth lays no day and m_records
    // is never indexed.
    m_ended = m_records.empty();
    LoadDate(planDate);
}

bool PlanCalendar::IsWeekEnd(const DateTime& date) const {
    return std::find(m_restWeekdays.begin(), m_restWeekdays.end(), weekdayNumber(date)) !=
           m_restWeekdays.end();
}

void PlanCalendar::Clear_Str(int year, int month) {
    m_screen = CalendarPage{year, month, {}};
}

void PlanCalendar::LoadDate(const DateTime& planDate) {
    DateTime first{planDate.year, planDate.month, 1};
    m_generationFirst = first;
    Clear_Str(first.year, first.month);
    // Laying starts at the plan date's day, so the cells of earlier days in that month stay empty.
    layMonth(first, planDate.day, TotalInMonth(first));
    SaveReview();
}

void PlanCalendar::NextDateS() {
    // The guard matters because SaveReview cuts m_pages back to m_shown. Laying a month from an
    // earlier page would drop every kept page after it.
    if (m_ended || m_shown != keptPages())
        return;
    const DateTime& last = m_generationFirst;
    // December rolls over to January of the next year.
    DateTime first =
        last.month == 12 ? DateTime{last.year + 1, 1, 1} : DateTime{last.year, last.month + 1, 1};
    m_generationFirst = first;
    Clear_Str(first.year, first.month);
    layMonth(first, 1, TotalInMonth(first));
    SaveReview();
}

void PlanCalendar::layMonth(const DateTime& first, int fromDay, int toDay) {
    long long firstDay = dayNumber(first.year, first.month, 1);
    int firstCell = weekdayNumber(first); // day d is cell firstCell - 1 + d
    for (int d = fromDay; d <= toDay && !m_ended; ++d)
        layDay(fromDayNumber(firstDay + d - 1), m_screen.cells[static_cast<std::size_t>(firstCell - 2 + d)]);
}

void PlanCalendar::layDay(const DateTime& date, CalendarCell& cell) {
    // Once the final review has begun, the study rule is skipped for every later day.
    if (!m_reviewing && applyDayRule(date, cell))
        return;
    reviewDay(date, cell);
}

// Returns false, laying nothing, when every subject is finished: the final review starts that day.
bool PlanCalendar::applyDayRule(const DateTime& date, CalendarCell& cell) {
    // m_finishedRun counts finished subjects seen in a row. With n records all finished, it passes
    // n after n + 1 steps, so every subject has been checked. The review then takes this very day
    // and lasts one working day per subject.
    while (m_records[m_pointer].finished()) {
        ++m_finishedRun;
        nextSubject();
        if (m_finishedRun > m_records.size()) {
            m_finishedRun = 0;
            m_reviewing = true;
            m_reviewLeft = static_cast<long long>(m_records.size());
            return false;
        }
    }
    // A rest day neither moves the pointer nor uses a chapter.
    if (IsWeekEnd(date)) {
        cell = restCell(date);
    } else {
        study(cell, date.day);
        nextSubject();
    }
    m_finishedRun = 0;
    return true;
}

void PlanCalendar::study(CalendarCell& cell, int day) {
    SubjectRecord& record = m_records[m_pointer];
    // A subject with no chapters left but passes to come starts its next pass on this day, with
    // chapter 1. For perPass 10, left becomes 9 and the chapter is 10 - 9 = 1. Otherwise, left 4
    // of 10 becomes 3, and the chapter is 7.
    if (record.left == 0) {
        record.left = record.perPass - 1;
        --record.passesToCome;
    } else {
        --record.left;
    }
    long long chapter = record.perPass - record.left;
    cell = {std::to_string(day), record.name, "第 " + std::to_string(chapter) + " 章", false};
}

void PlanCalendar::reviewDay(const DateTime& date, CalendarCell& cell) {
    if (IsWeekEnd(date)) {
        cell = restCell(date);
        return;
    }
    cell = {std::to_string(date.day), std::string(kFinalReviewText), {}, false};
    // The plan ends on the last review day. Rest days between review days do not count down.
    m_ended = --m_reviewLeft <= 0;
}

void PlanCalendar::nextSubject() {
    m_pointer = (m_pointer + 1) % m_records.size();
}

void PlanCalendar::SaveReview() {
    // Pages after the shown one are dropped before the new one is appended, and the new page
    // becomes the shown one. The first call turns m_shown from 0 into page 1.
    m_pages.resize(static_cast<std::size_t>(m_shown));
    m_pages.push_back(m_screen);
    m_shown = keptPages();
}

void PlanCalendar::ReadReview() {
    if (m_shown <= 1)
        return;
    --m_shown;
    m_screen = m_pages[static_cast<std::size_t>(m_shown - 1)];
}

void PlanCalendar::ReadReviewS() {
    if (m_shown >= keptPages())
        return;
    ++m_shown;
    m_screen = m_pages[static_cast<std::size_t>(m_shown - 1)];
}

} // namespace qc
