/*
 * Maps a plan onto the keys of ok.ini. savePlan writes a new plan with Date and SDate both set to
 * the start. shiftPlan moves Date later and spends SResidual. restorePlan puts Date back to SDate
 * and resets SResidual to Residual. A restore is due whenever Date and SDate differ.
 * readStoredPlan puts the keys back together into a StoredPlan, and refuses the plan when the
 * records or Date cannot be read.
 */
#include "plan/plan_store.h"

#include "plan/plan_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

#include <algorithm>
#include <string>

namespace qc {

namespace {

std::optional<DateTime> readDate(const std::filesystem::path& okIni, const SettingKey& key) {
    auto date = parseDateTime(ReadSetting(okIni, key));
    // The time of day is dropped, so dates compare by day.
    if (date)
        *date = dateOnly(*date);
    return date;
}

// The first `count` entries of "6,7," that name a weekday.
std::vector<int> readRestWeekdays(const std::filesystem::path& okIni) {
    std::string text = ReadSetting(okIni, kPlanRestWeekdays);
    // Weekcount is clamped to 0 ... 7. With "6,7," and a count of 2 the result is {6, 7}.
    // Duplicates and numbers outside 1 ... 7 are skipped but still use up one of the count.
    long long count = std::clamp(ReadSetting(okIni, kPlanWeekCount), 0LL, 7LL);
    std::vector<int> weekdays;
    std::size_t start = 0;
    for (long long i = 0; i < count && start <= text.size(); ++i) {
        // A missing comma ends the field at the end of the text. start then passes text.size(),
        // which ends the loop.
        std::size_t comma = std::min(text.find(',', start), text.size());
        long long day = wholeNumber(std::string_view(text).substr(start, comma - start));
        if (day >= 1 && day <= 7 && std::find(weekdays.begin(), weekdays.end(), day) == weekdays.end())
            weekdays.push_back(static_cast<int>(day));
        start = comma + 1;
    }
    return weekdays;
}

std::optional<std::vector<SubjectRecord>> readRecords(const std::filesystem::path& okIni) {
    long long count = ReadSetting(okIni, kPlanCount);
    if (count < 1 || count > kMaxPlanSubjects)
        return std::nullopt;
    std::vector<SubjectRecord> records;
    for (long long i = 1; i <= count; ++i) {
        // Each record sits under its number, 1 ... count. A missing one reads as "1", which has a
        // single field, so parseRecord refuses it and with it the whole plan.
        auto record = parseRecord(ReadSetting(okIni, kPlanSection, std::to_string(i), kPlanRecordFallback));
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

// The start date chosen in the wizard, when the plan no longer starts there.
std::optional<DateTime> movedFrom(const std::filesystem::path& okIni, const StoredPlan& plan) {
    const auto start = readDate(okIni, kPlanStartDate);
    // An unreadable SDate, or one equal to Date, means nothing is due.
    if (!start || *start == plan.planDate)
        return std::nullopt;
    return start;
}

} // namespace

std::string restWeekdaysText(const std::vector<int>& weekdays) {
    std::string text;
    // Every weekday is followed by a comma, so [6, 7] gives "6,7,", which readRestWeekdays reads
    // back with Weekcount 2.
    for (int day : weekdays)
        text += std::to_string(day) + ",";
    return text;
}

bool savePlan(const std::filesystem::path& okIni, const NewPlan& plan) {
    std::vector<SettingChange> changes;
    for (std::size_t i = 0; i < plan.records.size(); ++i)
        changes.emplace_back(kPlanSection, std::to_string(i + 1), formatRecord(plan.records[i]));
    // Date and SDate both get the start, so no restore is due right after saving. Residual and
    // SResidual both get the spare days, and the first study day goes to subject 1.
    changes.insert(changes.end(), {{kPlanRestDays, plan.restDays},
                                   {kPlanDate, formatDate(plan.start)},
                                   {kPlanStartDate, formatDate(plan.start)},
                                   {kPlanResidual, plan.spareDays},
                                   {kPlanShiftBudget, plan.spareDays},
                                   {kPlanEndDate, formatDate(plan.end)},
                                   {kPlanReviewDays, plan.reviewDays},
                                   {kPlanUsedDays, plan.usedDays},
                                   {kPlanTop, 1},
                                   {kPlanCount, static_cast<long long>(plan.records.size())},
                                   {kPlanRestWeekdays, restWeekdaysText(plan.restWeekdays)},
                                   {kPlanWeekCount, static_cast<long long>(plan.restWeekdays.size())}});
    // All of the keys go through a single WriteSettings call.
    return WriteSettings(okIni, changes);
}

std::optional<StoredPlan> readStoredPlan(const std::filesystem::path& okIni) {
    StoredPlan plan;
    plan.restWeekdays = readRestWeekdays(okIni);
    auto records = readRecords(okIni);
    if (!records)
        return std::nullopt;
    plan.records = std::move(*records);
    // A negative budget or residual reads as 0.
    plan.shiftBudget = std::max(0LL, ReadSetting(okIni, kPlanShiftBudget));
    auto date = readDate(okIni, kPlanDate);
    if (!date)
        return std::nullopt;
    plan.planDate = *date;
    plan.endDate = readDate(okIni, kPlanEndDate).value_or(*parseDateTime(kPlanEndDate.fallback));
    plan.residual = std::max(0LL, ReadSetting(okIni, kPlanResidual));
    long long top = ReadSetting(okIni, kPlanTop);
    // A TOP outside 1 ... number of records falls back to the first subject.
    plan.top = top >= 1 && top <= static_cast<long long>(plan.records.size()) ? static_cast<int>(top) : 1;
    plan.restDays = ReadSetting(okIni, kPlanRestDays);
    return plan;
}

bool shiftPlan(const std::filesystem::path& okIni, const StoredPlan& plan, long long days) {
    // Only Date moves. SDate keeps the start, so restoreDue then sees a difference. With a budget
    // of 4, shifting 3 days stores SResidual 1 and a Date 3 days later.
    return WriteSettings(okIni, {{kPlanShiftBudget, plan.shiftBudget - days},
                                 {kPlanDate, formatDate(addDays(plan.planDate, days))}});
}

bool restoreDue(const std::filesystem::path& okIni, const StoredPlan& plan) {
    return movedFrom(okIni, plan).has_value();
}

bool restorePlan(const std::filesystem::path& okIni, const StoredPlan& plan) {
    const auto start = movedFrom(okIni, plan);
    if (!start)
        return false;
    // The budget goes back to Residual, the spare days written when the plan was saved.
    return WriteSettings(okIni, {{kPlanDate, formatDate(*start)}, {kPlanShiftBudget, plan.residual}});
}

} // namespace qc
