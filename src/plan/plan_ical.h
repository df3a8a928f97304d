#pragma once
// The stored plan as an iCalendar file for phone and desktop calendars: one all-day event per
// study day and per final-review day, as the board lays them out; rest days are left out.
#include "plan/plan_store.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

inline constexpr std::string_view kExportCalendarCaption = "导出日历";
inline constexpr std::string_view kExportFailedMessage = "日历文件无法写入，请换一个位置再试！";

struct PlanEvent {
    DateTime date;
    std::string summary; // the board cell's text: "语文 第 3 章" or "总复习"
    bool operator==(const PlanEvent&) const = default;
};

// Every study and final-review day of the plan, in date order.
std::vector<PlanEvent> planEvents(const StoredPlan& plan);

// TEXT escaping: backslash, semicolon, comma and line breaks; the other control characters but the
// tab are dropped, as a TEXT value may not hold them.
std::string escapeCalendarText(std::string_view text);
// One content line ended by CRLF, folded so no line passes 75 octets and no UTF-8 character is split.
std::string foldCalendarLine(std::string_view line);

// The whole file; `stamp` is the local time of the export.
std::string planCalendar(const StoredPlan& plan, const DateTime& stamp);

// Writes the file whole or leaves the old one; false when it cannot be written.
[[nodiscard]] bool exportPlanCalendar(const StoredPlan& plan, const DateTime& stamp,
                                      const std::filesystem::path& file);

} // namespace qc
