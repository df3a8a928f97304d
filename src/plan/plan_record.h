#pragma once
// One subject of a plan as ok.ini stores it: "name,chapters left,chapters per pass,passes to come".
#include <optional>
#include <string>
#include <string_view>

namespace qc {

struct SubjectRecord {
    std::string name;
    long long left = 0;         // chapters still to study in the current pass
    long long perPass = 0;      // chapters of the subject
    long long passesToCome = 0; // passes still to start after the current one

    bool finished() const { return left == 0 && passesToCome == 0; }
    bool operator==(const SubjectRecord&) const = default;
};

// Larger counts than any plan can hold are refused, so products of counts never overflow.
inline constexpr long long kMaxSubjectCount = 1'000'000;

// The record, or nothing when the text does not hold four fields of sensible counts.
std::optional<SubjectRecord> parseRecord(std::string_view text);
std::string formatRecord(const SubjectRecord& record);

// A "," would split the name into extra fields, so it becomes the full-width "，".
std::string cleanSubjectName(std::string_view name);

} // namespace qc
