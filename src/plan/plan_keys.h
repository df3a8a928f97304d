#pragma once
// The keys of the study plan in ok.ini, each with the text its readers fall back on.
#include <string_view>

namespace qc {

struct PlanKey {
    std::string_view name;
    std::string_view fallback;
};

inline constexpr std::string_view kPlanSection = "Plan";

inline constexpr PlanKey kPlanCount{"Count", "1"};
inline constexpr PlanKey kPlanTop{"TOP", "1"};
inline constexpr PlanKey kPlanDate{"Date", "0"};
inline constexpr PlanKey kPlanStartDate{"SDate", "1"};
inline constexpr PlanKey kPlanEndDate{"End_Date", "0"};
inline constexpr PlanKey kPlanResidual{"Residual", "0"};
inline constexpr PlanKey kPlanShiftBudget{"SResidual", "1"};
inline constexpr PlanKey kPlanRestDays{"XiuXi", "0"};
inline constexpr PlanKey kPlanRestWeekdays{"AddRest", "0"};
inline constexpr PlanKey kPlanWeekCount{"Weekcount", "0"};
inline constexpr PlanKey kPlanReviewDays{"ReView_Day", ""}; // written for other tools, never read
inline constexpr PlanKey kPlanUsedDays{"SurPlus", ""};      // written for other tools, never read
// A subject record lives under its decimal number; a missing one reads as this unusable text.
inline constexpr std::string_view kPlanRecordFallback = "1";

} // namespace qc
