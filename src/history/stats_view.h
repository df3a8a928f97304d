#pragma once
// What the statistics window shows, worked out from the log and today's date.
#include "history/day_minutes.h"
#include "history/study_log.h"
#include "settings/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qc {

inline constexpr int kChartDays = 30;
inline constexpr int kHeatWeeks = 12;

struct StatsView {
    std::string message;              // why there is nothing to show, or empty
    bool offerRestart = false;        // the file is damaged: "重新开始记录" moves it aside
    std::vector<DayMinutes> lastDays; // the last 30 days, today last
    std::string currentRun;           // "连续学习 5 天"
    std::string longestRun;           // "最长连续 12 天"
    std::string weeks;                // "本周 300 分钟，上周 250 分钟"
    std::string weekdays;             // "近 11 周每天平均（一至日）：45、30、…、0 分钟"
    std::string subjects;             // "各科：语文 300 分钟，数学 200 分钟"
    // Twelve weeks up to this one, Monday to Sunday each.
    std::vector<DayMinutes> heat;
};

StatsView statsView(const LogContents& log, const DateTime& today);

// What "重新开始记录" says: the name the old file now has, or that it could not be moved.
std::string restartText(const std::optional<std::filesystem::path>& aside, const std::filesystem::path& file);

} // namespace qc
