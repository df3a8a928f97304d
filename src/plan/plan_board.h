#pragma once
// The plan board: the stored plan laid out month by month, its summary, paging, and postponing or
// restoring the plan. The working copy of the subjects lives in memory, so closing the board never
// has to put the stored records back.
#include "plan/plan_calendar.h"
#include "plan/plan_reply.h"
#include "plan/plan_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qc {

inline constexpr std::string_view kNoPlanMessage = "您还没有创建学习计划，请先创建计划！";
inline constexpr std::string_view kShiftNeedsDaysMessage = "请先设定剩余天数值！";
inline constexpr std::string_view kNothingToRestoreMessage = "您的计划无误不用还原！^-^";
inline constexpr std::string_view kRestoredMessage = "您的计划已成功恢复！^-^";

// "语文：需要复习 30 天  共 10 章 学 3 遍"
std::string subjectLine(const SubjectRecord& record);

class PlanBoard {
public:
    // Nothing when no plan is stored.
    static std::optional<PlanBoard> open(const std::filesystem::path& okIni);

    const StoredPlan& plan() const { return m_plan; }
    const CalendarPage& page() const { return m_calendar.page(); }

    std::string totalDaysText() const; // "计划总天数：31 天"
    std::string restDaysText() const;  // "休息：9 天"
    std::string budgetText() const;    // "剩余：4 天"
    std::vector<std::string> subjectLines() const;

    bool previousAvailable() const { return m_calendar.shownPage() > 1; }
    bool nextAvailable() const;
    void next();
    void previous();

    long long shiftBudget() const { return m_plan.shiftBudget; }
    // Stores the plan `days` later; false for 0 days, more than the budget, or a failed store.
    [[nodiscard]] bool shift(long long days);
    // Puts the plan back on its start date; false when it already starts there or is not stored.
    [[nodiscard]] bool restore();

    // The clicks on "确定" beside the days to shift by, "还原" and "导出日历" (with the file chosen,
    // at `now`). A change that could not be stored is told and leaves the board open.
    PlanReply shiftPressed(long long days);
    PlanReply restorePressed();
    PlanReply exportTo(const std::filesystem::path& file, const DateTime& now) const;

private:
    bool shiftAllowed(long long days) const { return days > 0 && days <= m_plan.shiftBudget; }
    PlanReply notStored() const;

    PlanBoard(std::filesystem::path okIni, StoredPlan plan);

    std::filesystem::path m_okIni;
    StoredPlan m_plan;
    PlanCalendar m_calendar;
};

} // namespace qc
