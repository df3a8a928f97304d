#pragma once
// What the main window shows of today in place of its idle welcome and in the tray's tooltip: the
// daily goal's count once the user set a goal and today has a lesson, else today's plan; and the
// minutes studied today, from the same read of the log as that count.
#include "history/today_goal.h"
#include "plan/plan_day.h"

#include <string>

namespace qc {

class TodayLine {
public:
    TodayLine(const std::filesystem::path& okIni, const std::filesystem::path& log, const Clock& clock)
        : m_plan(okIni, clock), m_goal(log, clock) {}

    std::string text() {
        const std::string& lessons = m_goal.text();
        return lessons.empty() ? m_plan.text() : lessons;
    }
    long long minutes() { return m_goal.minutes(); }

private:
    TodayPlan m_plan;
    TodayGoal m_goal;
};

} // namespace qc
