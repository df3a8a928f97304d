#pragma once
// "今天已学 3/8 节" for the main window's idle status line and today's minutes for the tray, both
// from one read of the log, so they never disagree; asked once a second: the log is read again only
// when its file or its WAL file changed, or the date did.
#include "settings/atomic_file.h"
#include "settings/clock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qc {

class TodayGoal {
public:
    TodayGoal(std::filesystem::path log, const Clock& clock);
    // Empty unless the user set a goal and today has a completed lesson.
    const std::string& text();
    // Studied today as the statistics count it: lessons only, the time asleep (and away, when so
    // chosen) taken off.
    long long minutes();

private:
    struct Seen {
        std::optional<FileStamp> file;
        std::optional<FileStamp> wal;
        long long day = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen seenNow() const;
    void follow();

    std::filesystem::path m_log;
    const Clock& m_clock;
    std::optional<Seen> m_seen;
    std::string m_text;
    long long m_minutes = 0;
};

} // namespace qc
