#pragma once
// The keys of the study plan in ok.ini, each with the text its readers fall back on.
#include "settings/setting_key.h"

#include <string_view>

namespace qc {

inline constexpr std::string_view kPlanSection = "Plan";

inline constexpr WholeKey kPlanCount{kPlanSection, "Count", 1};
inline constexpr WholeKey kPlanTop{kPlanSection, "TOP", 1};
inline constexpr SettingKey kPlanDate{kPlanSection, "Date", "0"};
inline constexpr SettingKey kPlanStartDate{kPlanSection, "SDate", "1"};
inline constexpr SettingKey kPlanEndDate{kPlanSection, "End_Date", "0"};
inline constexpr WholeKey kPlanResidual{kPlanSection, "Residual", 0};
inline constexpr WholeKey kPlanShiftBudget{kPlanSection, "SResidual", 1};
inline constexpr WholeKey kPlanRestDays{kPlanSection, "XiuXi", 0};
inline constexpr SettingKey kPlanRestWeekdays{kPlanSection, "AddRest", "0"};
inline constexpr WholeKey kPlanWeekCount{kPlanSection, "Weekcount", 0};
// Written for other tools, never read.
inline constexpr WholeKey kPlanReviewDays{kPlanSection, "ReView_Day", 0};
inline constexpr WholeKey kPlanUsedDays{kPlanSection, "SurPlus", 0};
// A subject record lives under its decimal number; a missing one reads as this unusable text.
inline constexpr std::string_view kPlanRecordFallback = "1";

} // namespace qc
