#pragma once
// What the statistics window shows, worked out from the log, today's date and the daily goal.
#include "history/day_minutes.h"
#include "history/study_log.h"
#include "settings/date_time.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qc {

inline constexpr int kChartDays = 30;
inline constexpr int kHeatWeeks = 12;

// The periods the subject list can show, in the order of its chooser.
enum class SubjectPeriod { Week, Month, All };
inline constexpr std::array<const char*, 3> kPeriodNames = {"本周", "近 30 天", "全部"};

// "每日目标": lessons a day, and the lesson length that turns it into the bars' minutes.
struct DailyGoal {
    long long lessons = 0;
    double lessonMinutes = 0;
};

struct StatsView {
    std::string message;              // why there is nothing to show, or empty
    bool offerRestart = false;        // the file is damaged: "重新开始记录" moves it aside
    std::vector<DayMinutes> lastDays; // the last 30 days, today last
    long long goalMinutes = 0;        // the goal as a line over the bars; 0: none
    std::string today;                // "今天 1 小时 30 分，完成 2 节", "…，离开 12 分钟"
    std::string currentRun;           // "连续学习 5 天"
    std::string longestRun;           // "最长连续 12 天"
    std::string goalRuns;             // "连续达标 3 天，最长 7 天"
    std::string weeks;                // "本周 5 小时 0 分，完成 6 节；上周 4 小时 30 分"
    std::string weekdays;             // "近 4 周每天平均（一至日）：45、30、…、0 分钟"
    std::array<std::vector<std::string>, 3> subjects; // by SubjectPeriod: "语文　238 小时 30 分"
    // Twelve weeks up to this one, Monday to Sunday each, with the month named above the week
    // that holds its first day (and above the first week).
    std::vector<DayMinutes> heat;
    std::vector<std::string> heatMonths; // one per week: "5月" or empty
};

StatsView statsView(const LogContents& log, const DateTime& today, const DailyGoal& goal = {});

// Minutes as the window writes them: "45 分钟", and "X 小时 Y 分" from an hour up.
std::string durationText(long long minutes);

// The heat view's shades: 0 for no study, then up to 4; with the legend's words for each.
int heatLevel(long long minutes);
inline constexpr std::array<const char*, 5> kHeatLegend = {"未学", "1 小时内", "1–3 小时", "3–5 小时",
                                                           "5 小时以上"};

// "今天已学 3/8 节" for the idle status line, when the user set a goal and today has a completed
// lesson, "今天已学 9 节，目标 8 节已完成" once the goal is met; else empty.
std::string goalStatus(const LogContents& log, const DateTime& today);

// What "重新开始记录" says: the name the old file now has, or that nothing was changed.
std::string restartText(const std::optional<std::filesystem::path>& aside, const std::filesystem::path& file);

} // namespace qc
