/*
 * Works out the plan wizard's day budget and checks each row's chapter and pass choices against
 * it. The constructor fixes total, rest and work days once from the dates and row count. After
 * that, the choose calls only change rows, the used-day total and the footer. plan() then turns
 * the named rows into a NewPlan, or names the first row still missing a choice.
 */
#include "plan/plan_wizard.h"

#include <algorithm>
#include <cstdlib>

namespace qc {

namespace {

// Reduces a date to its day number, so a difference of two results counts days and any time of day
// plays no part.
long long dayOf(const DateTime& date) {
    return dayNumber(date.year, date.month, date.day);
}

} // namespace

long long totalDays(const DateTime& start, const DateTime& end) {
    // Same day gives 1; March 1 to March 3 gives 3 in either order, because of the absolute value.
    return std::llabs(dayOf(end) - dayOf(start)) + 1;
}

long long restDays(const DateTime& start, const DateTime& end, const std::vector<int>& restWeekdays) {
    long long count = 0;
    // Counts every day from start to end inclusive; when start is after end the loop never runs
    // and the result is 0.
    for (long long day = dayOf(start); day <= dayOf(end); ++day) {
        int weekday = weekdayNumber(fromDayNumber(day));
        // std::count adds one per matching list entry, so a weekday listed twice would count each
        // such day twice.
        count += std::count(restWeekdays.begin(), restWeekdays.end(), weekday);
    }
    return count;
}

long long largestPassCount(long long workDays, long long usedDays, long long chapters) {
    if (usedDays >= workDays || chapters <= 0)
        return 0;
    // Integer division drops any remainder: 20 work days, 6 used, 5 chapters gives 14 / 5 = 2
    // passes. The guard above also keeps a zero chapter count from reaching the division.
    return (workDays - usedDays) / chapters;
}

PlanWizard::PlanWizard(const DateTime& start, const DateTime& end, std::vector<int> restWeekdays, int rows)
    : m_start(dateOnly(start)), m_end(dateOnly(end)), m_restWeekdays(std::move(restWeekdays)),
      m_rows(static_cast<std::size_t>(std::max(rows, 1))) {
    // Sorted here so the NewPlan built by plan() carries the rest weekdays in Monday-to-Sunday
    // order.
    std::sort(m_restWeekdays.begin(), m_restWeekdays.end());
    m_totalDays = qc::totalDays(m_start, m_end);
    m_restDays = qc::restDays(m_start, m_end, m_restWeekdays);
    // One day per subject row is held back, and plan() reports it as reviewDays: 30 days, 8 rest
    // days and 4 rows leave 18 work days.
    m_workDays = m_totalDays - m_restDays - rowCount();
    updateFooter();
}

bool PlanWizard::tooShort() const {
    return m_workDays < rowCount();
}

void PlanWizard::setName(int number, std::string name) {
    rowAt(number).name = std::move(name);
}

long long PlanWizard::usedByNamedRows() const {
    long long used = 0;
    for (const auto& row : m_rows) {
        // Counts a row's current passes only while its name is filled and its pass box is open; a
        // row with no passes chosen adds 0.
        if (row.passEnabled && !row.name.empty())
            used += row.passes * row.chapters;
    }
    return used;
}

long long PlanWizard::usedByChosenRows() const {
    long long used = 0;
    for (const auto& row : m_rows) {
        // Counts any row with both counts chosen, whether or not it has a name.
        if (row.chapters > 0 && row.passes > 0)
            used += row.chapters * row.passes;
    }
    return used;
}

void PlanWizard::updateFooter() {
    m_footer = {m_usedDays, m_workDays - m_usedDays, m_usedDays > 0};
}

WarningChange PlanWizard::chooseChapters(int number, long long chapters) {
    if (chapters <= 0)
        return WarningChange::None;
    WizardRow& row = rowAt(number);
    row.chapters = chapters;
    // The row's old pass count is cleared first, so the largest count offered below counts only
    // the other rows' days.
    row.passes = 0;
    m_usedDays = usedByNamedRows();
    row.passItems = largestPassCount(m_workDays, m_usedDays, chapters);
    row.passEnabled = row.passItems > 0;
    updateFooter();
    // Flash when not even one pass of these chapters fits the days left.
    return row.passEnabled ? WarningChange::None : WarningChange::Flash;
}

WarningChange PlanWizard::choosePasses(int number, long long position) {
    const WizardRow& row = rowAt(number);
    // Ignores positions outside the list the row currently offers, and rows whose box is locked.
    if (!row.passEnabled || row.chapters <= 0 || position < 0 || position >= row.passItems)
        return WarningChange::None;
    return takePasses(number, position, true);
}

// A count that no longer fits falls back once to the last count that did, if that is still
// offered and still fits; otherwise the row's pass box is emptied and locked.
WarningChange PlanWizard::takePasses(int number, long long position, bool mayFallBack) {
    WizardRow& row = rowAt(number);
    row.passes = position + 1;
    m_usedDays = usedByChosenRows();
    if (m_usedDays > m_workDays) {
        // Takes this row's chapters × passes back out, leaving the total of the other rows.
        m_usedDays -= row.chapters * row.passes;
        row.passes = 0;
        const auto& accepted = row.acceptedPosition;
        // The retry passes false, so there is at most one fallback. Position 0 is never a
        // fallback.
        if (mayFallBack && accepted && *accepted > 0 && *accepted < row.passItems)
            return takePasses(number, *accepted, false);
        row.passEnabled = false;
        row.passItems = 0;
        // The footer is not updated here, so it keeps the figures of the last accepted choice.
        return WarningChange::Show;
    }
    if (m_usedDays < m_workDays)
        row.acceptedPosition = position;
    updateFooter();
    return WarningChange::Hide;
}

std::string refusalMessage(const SaveRefused& refused) {
    if (refused.row == 0)
        return "请至少填写一个科目的名称！";
    return "请为第 " + std::to_string(refused.row) + " 个科目选好章数和复习遍数！";
}

std::variant<NewPlan, SaveRefused> PlanWizard::plan() const {
    NewPlan plan;
    for (int number = 1; number <= rowCount(); ++number) {
        const WizardRow& row = this->row(number);
        if (row.name.empty() || !row.passEnabled)
            continue;
        // The first named, open row that lacks a chapter or pass count stops the save with its row
        // number.
        if (row.chapters <= 0 || row.passes <= 0)
            return SaveRefused{number};
        // The last field receives the chosen passes less one.
        plan.records.push_back({cleanSubjectName(row.name), row.chapters, row.chapters, row.passes - 1});
        plan.usedDays += row.chapters * row.passes;
    }
    if (plan.records.empty())
        return SaveRefused{0};
    plan.start = m_start;
    plan.end = m_end;
    plan.restDays = m_restDays;
    plan.spareDays = m_workDays - plan.usedDays;
    plan.reviewDays = rowCount();
    plan.restWeekdays = m_restWeekdays;
    return plan;
}

std::string PlanWizard::saveMessage(const NewPlan& plan) const {
    // For a start on or before the end this is the same count as totalDays.
    long long elapsed = std::llabs(dayOf(m_end) - dayOf(m_start) + 1);
    return "实际学习了:" + std::to_string(plan.usedDays) + "剩余天数:" + std::to_string(plan.spareDays) +
           "经过天数：" + std::to_string(elapsed) + "总复习：" + std::to_string(rowCount()) + "休息天数：" +
           std::to_string(m_restDays) + "除休息日外的工作日：" + std::to_string(m_workDays);
}

} // namespace qc
