#pragma once
// The plan in the `Plan` section of ok.ini: saved by the wizard, read when the board opens,
// shifted and restored from the board.
#include "plan/plan_record.h"
#include "settings/date_time.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace qc {

// The wizard offers at most this many subject rows; a larger `Count` is not a plan of ours.
inline constexpr int kMaxPlanSubjects = 50;

struct NewPlan {
    std::vector<SubjectRecord> records;
    DateTime start;
    DateTime end;
    long long restDays = 0;  // calendar days on a rest weekday
    long long spareDays = 0; // work days less used days
    long long reviewDays = 0;
    long long usedDays = 0;
    std::vector<int> restWeekdays; // 1 Monday ... 7 Sunday, in that order
};

struct StoredPlan {
    std::vector<int> restWeekdays;
    std::vector<SubjectRecord> records; // the opening copy
    long long shiftBudget = 0;
    DateTime planDate;
    DateTime endDate;
    long long residual = 0;
    int top = 1;
    long long restDays = 0;
};

// False when the plan could not be stored.
[[nodiscard]] bool savePlan(const std::filesystem::path& okIni, const NewPlan& plan);

// Nothing when no plan is stored: no usable subject record, or a plan date that is not a date.
std::optional<StoredPlan> readStoredPlan(const std::filesystem::path& okIni);

// Postpones the plan by `days` of its shift budget; false when that could not be stored.
[[nodiscard]] bool shiftPlan(const std::filesystem::path& okIni, const StoredPlan& plan, long long days);

// The plan does not start on the start date chosen in the wizard.
[[nodiscard]] bool restoreDue(const std::filesystem::path& okIni, const StoredPlan& plan);
// Puts the plan back on that date; false when it already starts there or could not be stored.
[[nodiscard]] bool restorePlan(const std::filesystem::path& okIni, const StoredPlan& plan);

// "6,7," for Saturday and Sunday; "" for none.
std::string restWeekdaysText(const std::vector<int>& weekdays);

} // namespace qc
