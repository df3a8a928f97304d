#pragma once
// Statistics over the logged lessons: pure functions of the rows and a given day, so the clock's
// today comes from the caller. A day counts as studied when it holds at least a minute of lessons,
// and as meeting a goal of n lessons when n of its lessons were studied to their end.
#include "history/study_log.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qc {

struct WeekComparison {
    long long thisWeek = 0; // minutes from this Monday to Sunday
    long long lastWeek = 0; // minutes of the week before
};

struct SubjectMinutes {
    std::string subject;
    long long minutes = 0;
    bool operator==(const SubjectMinutes&) const = default;
};

class StudyDays {
public:
    explicit StudyDays(const std::vector<LessonRow>& rows);

    long long minutesOn(long long day) const;
    long long completedOn(long long day) const;
    // Completed lessons from `from` to `to`.
    long long completedBetween(long long from, long long to) const;
    // One entry per day from `from` to `to`, days without study as 0.
    std::vector<long long> minutesPerDay(long long from, long long to) const;
    // Studied days (with a goal: days that met it) in a row up to today, or up to yesterday while
    // today does not count yet.
    long long currentRun(long long today, long long goal = 0) const;
    long long longestRun(long long goal = 0) const;
    // The first day that holds a lesson.
    std::optional<long long> firstDay() const;
    WeekComparison compareWeeks(long long today) const;
    // Average minutes per weekday over the days from `from` to `to`, Monday first.
    std::array<double, 7> weekdayAverages(long long from, long long to) const;

private:
    bool counts(long long day, long long goal) const {
        return goal > 0 ? completedOn(day) >= goal : minutesOn(day) > 0;
    }

    long long minutesBetween(long long from, long long to) const;

    std::map<long long, long long> m_seconds;   // by day
    std::map<long long, long long> m_completed; // by day
};

// Minutes per planned subject, most first; lessons outside a plan under the empty name. Only the
// lessons on or after `from` count.
std::vector<SubjectMinutes> minutesPerSubject(const std::vector<LessonRow>& rows, long long from = 0);

// A lesson's subject as the statistics and the export name it: "计划外" outside any plan.
inline std::string subjectName(const std::string& subject) {
    return subject.empty() ? "计划外" : subject;
}

// Monday of the week that holds the day.
long long mondayOf(long long day);

} // namespace qc
