#pragma once
// The statistics window's choices kept in the study log, "每日目标", "离开电脑时不计入学习时间" and
// after how many minutes without input the user counts as away: each is stored at once, and one
// that cannot be is told.
#include "chrome/seams.h"

#include <array>
#include <filesystem>
#include <utility>

namespace qc {

// The minutes without input the window offers; the log's own default is among them.
inline constexpr std::array<long long, 4> kAwayMinuteChoices = {3, 5, 10, 15};

class LogChoices {
public:
    LogChoices(std::filesystem::path log, QueuedNotifier& notifier)
        : m_log(std::move(log)), m_notifier(notifier) {}

    // False, with the user told, when the choice could not be stored.
    [[nodiscard]] bool setDailyGoal(long long lessons);
    [[nodiscard]] bool setAwayNotCounted(bool on);
    [[nodiscard]] bool setAwayAfterMinutes(long long minutes);

private:
    bool told(bool stored);

    std::filesystem::path m_log;
    QueuedNotifier& m_notifier;
};

} // namespace qc
