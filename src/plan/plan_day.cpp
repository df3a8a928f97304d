/*
 * Answers what the plan asks of one date by laying the plan out just as the board does. A fresh
 * PlanCalendar is paged forward with NextDateS to the asked month, and the date's cell is turned
 * into a PlannedDay. TodayPlan keeps the last text together with the date and the parsed-settings
 * pointer it was made from. It lays the plan out again only when one of those two differs.
 */
#include "plan/plan_day.h"

#include "plan/plan_calendar.h"
#include "settings/parsed_file_cache.h"

namespace qc {

namespace {

// A plan that never ends would otherwise be laid out month by month up to any far-off date.
constexpr long long kMaxMonthsAhead = 1200;

long long monthIndex(const DateTime& date) {
    // The difference of two indexes counts calendar months. November 2024 to February 2025 is 3.
    return static_cast<long long>(date.year) * 12 + date.month - 1;
}

PlannedDay fromCell(const CalendarCell& cell) {
    if (cell.subject == kRestDayText)
        return {PlannedDay::Kind::Rest, cell.subject, {}};
    if (cell.subject == kFinalReviewText)
        return {PlannedDay::Kind::FinalReview, cell.subject, {}};
    return {PlannedDay::Kind::Study, cell.subject, cell.chapter};
}

} // namespace

std::optional<PlannedDay> plannedDay(const StoredPlan& plan, const DateTime& date) {
    const DateTime day = dateOnly(date);
    const long long months = monthIndex(day) - monthIndex(plan.planDate);
    // The month cap bounds the NextDateS loop for a date far ahead of a plan whose records never
    // run out.
    if (day < plan.planDate || months > kMaxMonthsAhead)
        return std::nullopt;
    PlanCalendar calendar(plan.records, plan.restWeekdays, plan.planDate, plan.top);
    // The loop stops at the month where the plan ended. The page then stays short of a later
    // month, and the month check below answers nothing.
    for (long long i = 0; i < months && !calendar.ended(); ++i)
        calendar.NextDateS();
    const CalendarPage& page = calendar.page();
    if (page.year != day.year || page.month != day.month)
        return std::nullopt;
    const DateTime first{day.year, day.month, 1};
    // The index is the one layMonth uses: weekday number of the 1st, minus 2, plus the day.
    const CalendarCell& cell = page.cells[static_cast<std::size_t>(weekdayNumber(first) - 2 + day.day)];
    // An empty cell is a day before the plan date in its first month, or a day after the review
    // ended in its last month.
    if (cell.subject.empty())
        return std::nullopt;
    return fromCell(cell);
}

std::optional<PlannedDay> plannedDay(const std::filesystem::path& okIni, const DateTime& date) {
    const auto plan = readStoredPlan(okIni);
    if (!plan)
        return std::nullopt;
    return plannedDay(*plan, date);
}

std::string todayText(const PlannedDay& day) {
    switch (day.kind) {
    case PlannedDay::Kind::Rest:
        return "今日休息";
    case PlannedDay::Kind::FinalReview:
        return "今日：总复习";
    case PlannedDay::Kind::Study:
        break;
    }
    return "今日复习：" + day.subject + " " + day.chapter;
}

TodayPlan::TodayPlan(std::filesystem::path okIni, const Clock& clock)
    : m_okIni(std::move(okIni)), m_clock(clock) {}

const std::string& TodayPlan::text() {
    const DateTime date = dateOnly(m_clock.now());
    std::shared_ptr<const IniIndex> parsed = parsedSettingsFile(m_okIni);
    // The cache hands out the same pointer while ok.ini is unchanged, so this pointer comparison
    // stands in for reading the file again.
    if (m_known && date == m_date && parsed == m_parsed)
        return m_text;
    m_known = true;
    m_date = date;
    m_parsed = std::move(parsed);
    const auto planned = plannedDay(m_okIni, date);
    // An absent plan or day is cached as well, as an empty text.
    m_text = planned ? todayText(*planned) : std::string();
    return m_text;
}

} // namespace qc
