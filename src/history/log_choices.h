#pragma once
// The statistics window's two choices kept in the study log, "每日目标" and "离开电脑时不计入学习时间":
// each is stored at once, and one that cannot be is told.
#include "chrome/seams.h"

#include <filesystem>
#include <utility>

namespace qc {

class LogChoices {
public:
    LogChoices(std::filesystem::path log, QueuedNotifier& notifier)
        : m_log(std::move(log)), m_notifier(notifier) {}

    // False, with the user told, when the choice could not be stored.
    [[nodiscard]] bool setDailyGoal(long long lessons);
    [[nodiscard]] bool setAwayNotCounted(bool on);

private:
    bool told(bool stored);

    std::filesystem::path m_log;
    QueuedNotifier& m_notifier;
};

} // namespace qc
