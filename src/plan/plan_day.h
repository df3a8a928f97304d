#pragma once
// What the stored plan asks of one calendar day, read off the board's own month layout.
#include "plan/plan_store.h"
#include "settings/clock.h"
#include "settings/ini_text.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qc {

struct PlannedDay {
    enum class Kind { Study, Rest, FinalReview };
    Kind kind = Kind::Study;
    std::string subject; // the subject's name, "休息日" or "总复习"
    std::string chapter; // "第 3 章" on a study day, else empty
    bool operator==(const PlannedDay&) const = default;
};

// Nothing for a day before the plan date or after the plan has ended.
std::optional<PlannedDay> plannedDay(const StoredPlan& plan, const DateTime& date);
// The same from ok.ini; nothing when no plan is stored.
std::optional<PlannedDay> plannedDay(const std::filesystem::path& okIni, const DateTime& date);

// "今日复习：语文 第 3 章", "今日：总复习", "今日休息".
std::string todayText(const PlannedDay& day);

// Today's text for the main window, asked for every second: the plan is laid out again only when
// the date or ok.ini has changed.
class TodayPlan {
public:
    TodayPlan(std::filesystem::path okIni, const Clock& clock);
    // Empty when today is no day of a stored plan.
    const std::string& text();

private:
    std::filesystem::path m_okIni;
    const Clock& m_clock;
    DateTime m_date;
    // The settings as parsed when the text was made: the cache hands out another only when
    // ok.ini changed, and its look at the file is the one the wake-up shares.
    std::shared_ptr<const IniIndex> m_parsed;
    bool m_known = false;
    std::string m_text;
};

} // namespace qc
