/*
 * Reads a stored plan into a board that shows its summary and its months, pages through them, and
 * moves the plan's start date. The summary texts come straight from the StoredPlan fields. Paging
 * goes to a PlanCalendar built once, in the constructor, from the plan as read. shift and restore
 * write to ok.ini through the plan_store functions, and the *Pressed methods turn each outcome
 * into a PlanReply. A refused input gives a warning, a failed write gives a critical message
 * naming the file, and a success sets close.
 */
#include "plan/plan_board.h"

#include "chrome/titles.h"
#include "plan/plan_ical.h"

namespace qc {

namespace {

std::string daysText(std::string_view label, long long days) {
    return std::string(label) + std::to_string(days) + " 天";
}

} // namespace

std::string subjectLine(const SubjectRecord& record) {
    // The current pass counts too, so the days are left × (passesToCome + 1). For example, left 10
    // with passesToCome 2 gives "需要复习 30 天 共 10 章 学 3 遍".
    long long passes = record.passesToCome + 1;
    return record.name + "：需要复习 " + std::to_string(record.left * passes) + " 天 " + " 共 " +
           std::to_string(record.left) + " 章" + " 学 " + std::to_string(passes) + " 遍";
}

std::optional<PlanBoard> PlanBoard::open(const std::filesystem::path& okIni) {
    auto plan = readStoredPlan(okIni);
    if (!plan)
        return std::nullopt;
    return PlanBoard(okIni, std::move(*plan));
}

PlanBoard::PlanBoard(std::filesystem::path okIni, StoredPlan plan)
    : m_okIni(std::move(okIni)), m_plan(std::move(plan)),
      m_calendar(m_plan.records, m_plan.restWeekdays, m_plan.planDate, m_plan.top) {}

std::string PlanBoard::totalDaysText() const {
    // Both end days are counted. A plan from the 1st to the 31st of one month gives 30 + 1 = 31
    // days.
    long long span = dayNumber(m_plan.endDate.year, m_plan.endDate.month, m_plan.endDate.day) -
                     dayNumber(m_plan.planDate.year, m_plan.planDate.month, m_plan.planDate.day);
    return daysText("计划总天数：", span + 1);
}

std::string PlanBoard::restDaysText() const {
    return daysText("休息：", m_plan.restDays);
}

std::string PlanBoard::budgetText() const {
    return daysText("剩余：", m_plan.shiftBudget);
}

std::vector<std::string> PlanBoard::subjectLines() const {
    std::vector<std::string> lines;
    for (const auto& record : m_plan.records)
        lines.push_back(subjectLine(record));
    return lines;
}

bool PlanBoard::nextAvailable() const {
    // Forward paging is possible while kept pages lie ahead, or while the layout has not ended and
    // a new month can still be laid.
    return !m_calendar.ended() || m_calendar.shownPage() < m_calendar.keptPages();
}

void PlanBoard::next() {
    // A page ahead is replayed from the kept pages. A new month is laid only from the last kept
    // page.
    if (m_calendar.shownPage() < m_calendar.keptPages())
        m_calendar.ReadReviewS();
    else
        m_calendar.NextDateS();
}

void PlanBoard::previous() {
    m_calendar.ReadReview();
}

bool PlanBoard::shift(long long days) {
    // The range is checked before anything is written, so a refused count never touches ok.ini.
    return shiftAllowed(days) && shiftPlan(m_okIni, m_plan, days);
}

bool PlanBoard::restore() {
    return restorePlan(m_okIni, m_plan);
}

PlanReply PlanBoard::notStored() const {
    return {{{cannotSaveMessage(m_okIni), MessageIcon::Critical}}};
}

PlanReply PlanBoard::shiftPressed(long long days) {
    // A count outside 1 ... budget is told as a warning before any store is tried. Only a failed
    // write gets the critical message.
    if (!shiftAllowed(days))
        return {{{std::string(kShiftNeedsDaysMessage), MessageIcon::Warning}}};
    if (!shift(days))
        return notStored();
    return {{}, true};
}

PlanReply PlanBoard::restorePressed() {
    // When Date already equals SDate, the user gets the "nothing to restore" warning instead of
    // the store error that restore() would otherwise cause by returning false.
    if (!restoreDue(m_okIni, m_plan))
        return {{{std::string(kNothingToRestoreMessage), MessageIcon::Warning}}};
    if (!restore())
        return notStored();
    return {{{std::string(kRestoredMessage), MessageIcon::Information}}, true};
}

PlanReply PlanBoard::exportTo(const std::filesystem::path& file, const DateTime& now) const {
    // An empty reply has no message and no close, so the board stays open after a good export.
    if (exportPlanCalendar(m_plan, now, file))
        return {};
    return {{{std::string(kExportFailedMessage), MessageIcon::Warning}}};
}

} // namespace qc
