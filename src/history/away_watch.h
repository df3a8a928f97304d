#pragma once
// "离开电脑时不计入学习时间": asked once a minute while a day runs, it logs each span without input
// as long as the user's chosen minutes (five unless chosen) or longer as away time; the statistics take it
// off the lessons it overlaps. The day itself (its clock, bells and ok.ini) never hears of it. The desktop
// is asked for its idle count only while the option is on. A span that cannot be logged for good
// (not a busy file) is told once per run; the next minute tries it again.
#include "chrome/beat.h"
#include "chrome/seams.h"
#include "history/idle_source.h"
#include "settings/clock.h"

#include <filesystem>
#include <optional>

namespace qc {

class StudyLog;

class AwayWatch final : public Beat {
public:
    AwayWatch(StudyLog& log, IdleSource& idle, const Clock& clock, QueuedNotifier& notifier);
    // The minute's look at the input.
    void beat() override;

private:
    void answered(std::optional<long long> idle, long long awayAfterSeconds);

    StudyLog& m_log;
    IdleSource& m_idle;
    const Clock& m_clock;
    QueuedNotifier& m_notifier;
    bool m_told = false;
    std::optional<long long> m_spanStart; // epoch seconds of the open span
};

} // namespace qc
