#pragma once
// A stored plan written key by key into a temporary program folder, as the wizard leaves it.
#include "plan/plan_store.h"
#include "support/temp_folder.h"

#include <string>
#include <vector>

namespace qc::test {

inline DateTime day(int year, int month, int d) {
    return DateTime{year, month, d};
}

// Records of subjects as the wizard saves them: name, chapters, passes.
inline SubjectRecord subject(const std::string& name, long long chapters, long long passes) {
    return {name, chapters, chapters, passes - 1};
}

inline NewPlan newPlan(std::vector<SubjectRecord> records, const DateTime& start, const DateTime& end,
                       std::vector<int> rest, long long spare) {
    NewPlan plan;
    plan.records = std::move(records);
    plan.start = start;
    plan.end = end;
    plan.restWeekdays = std::move(rest);
    plan.spareDays = spare;
    plan.reviewDays = static_cast<long long>(plan.records.size());
    return plan;
}

} // namespace qc::test
