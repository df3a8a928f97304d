#pragma once
// Time the computer slept (suspended, its lid closed) is never study. Between two looks the wall
// clock ran on while the monotonic count, which stands still in a suspend, did not: what lies
// between is logged as a span asleep, which the statistics take off the lessons it overlaps whether
// or not the away option is on. The day itself goes on by the clock. Asked each second in sight
// and at each wake-up of a rest; a span is logged only when a day was under way at either look.
// One that cannot be stored is kept and tried again at the next look; a lasting failure is told
// once per run.
#include "chrome/beat.h"
#include "chrome/seams.h"
#include "settings/clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qc {

class StudyLog;

class SleepWatch final : public Beat {
public:
    SleepWatch(StudyLog& log, const Clock& clock, QueuedNotifier& notifier,
               std::function<bool()> dayUnderWay);
    void beat() override;

private:
    struct Look {
        long long epoch = 0;
        std::uint32_t milliseconds = 0;
        bool day = false;
    };
    void store();

    StudyLog& m_log;
    const Clock& m_clock;
    QueuedNotifier& m_notifier;
    std::function<bool()> m_dayUnderWay;
    std::optional<Look> m_last;
    std::vector<std::pair<long long, long long>> m_unstored; // epoch seconds
    bool m_told = false;
};

} // namespace qc
