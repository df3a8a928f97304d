/*
 * StudyDays sums each day's studied seconds and completed lessons into two maps keyed by day
 * number, and every query reads those maps. Days without rows are simply absent and read as zero.
 * The goal runs, week totals and weekday averages are all built from minutesOn and completedOn,
 * while minutesPerSubject groups rows by subject instead.
 */
#include "history/study_stats.h"

#include <algorithm>

namespace qc {

StudyDays::StudyDays(const std::vector<LessonRow>& rows) {
    for (const LessonRow& row : rows) {
        // Negative seconds count as 0. Every row, even one with zero seconds, makes its day a key
        // in both maps.
        m_seconds[row.day] += std::max(0LL, row.seconds);
        m_completed[row.day] += completed(row) ? 1 : 0;
    }
}

long long StudyDays::completedOn(long long day) const {
    const auto found = m_completed.find(day);
    return found == m_completed.end() ? 0 : found->second;
}

long long StudyDays::completedBetween(long long from, long long to) const {
    long long count = 0;
    for (auto it = m_completed.lower_bound(from); it != m_completed.end() && it->first <= to; ++it)
        count += it->second;
    return count;
}

long long StudyDays::minutesOn(long long day) const {
    const auto found = m_seconds.find(day);
    // Whole minutes of the day's summed seconds, so a day of 59 seconds gives 0 and is not counted
    // as studied.
    return found == m_seconds.end() ? 0 : found->second / 60;
}

std::vector<long long> StudyDays::minutesPerDay(long long from, long long to) const {
    std::vector<long long> minutes;
    for (long long day = from; day <= to; ++day)
        minutes.push_back(minutesOn(day));
    return minutes;
}

long long StudyDays::currentRun(long long today, long long goal) const {
    // An unfinished today starts the count from yesterday: with days 10 and 11 studied and today
    // 12 empty, the run is 2.
    long long day = counts(today, goal) ? today : today - 1;
    long long run = 0;
    for (; counts(day, goal); --day)
        ++run;
    return run;
}

long long StudyDays::longestRun(long long goal) const {
    long long longest = 0;
    long long run = 0;
    long long previous = 0;
    // Walks only the days that hold rows, in ascending order, which is why comparing with the
    // previous counting day finds gaps.
    for (const auto& entry : m_seconds) {
        const long long day = entry.first;
        if (!counts(day, goal))
            continue;
        // Counting days 3, 4 and 6 give runs of 1, 2 and then 1 again.
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        longest = std::max(longest, run);
    }
    return longest;
}

std::optional<long long> StudyDays::firstDay() const {
    if (m_seconds.empty())
        return std::nullopt;
    return m_seconds.begin()->first;
}

long long StudyDays::minutesBetween(long long from, long long to) const {
    long long seconds = 0;
    for (auto it = m_seconds.lower_bound(from); it != m_seconds.end() && it->first <= to; ++it)
        seconds += it->second;
    // The seconds are summed before dividing, so 30 s on each of two days gives 1 minute, where
    // summing minutesOn would give 0.
    return seconds / 60;
}

WeekComparison StudyDays::compareWeeks(long long today) const {
    const long long monday = mondayOf(today);
    return {minutesBetween(monday, monday + 6), minutesBetween(monday - 7, monday - 1)};
}

std::array<double, 7> StudyDays::weekdayAverages(long long from, long long to) const {
    std::array<long long, 7> minutes{};
    std::array<long long, 7> days{};
    for (long long day = from; day <= to; ++day) {
        // The index is 0 for Monday. Days without study still add to the day count, so they pull
        // the average down.
        const auto weekday = static_cast<std::size_t>(day - mondayOf(day));
        minutes[weekday] += minutesOn(day);
        ++days[weekday];
    }
    std::array<double, 7> averages{};
    for (std::size_t i = 0; i < 7; ++i)
        averages[i] = days[i] ? static_cast<double>(minutes[i]) / static_cast<double>(days[i]) : 0;
    return averages;
}

std::vector<SubjectMinutes> minutesPerSubject(const std::vector<LessonRow>& rows, long long from) {
    std::map<std::string, long long> seconds;
    for (const LessonRow& row : rows) {
        if (row.day >= from)
            seconds[row.subject] += std::max(0LL, row.seconds);
    }
    std::vector<SubjectMinutes> result;
    for (const auto& [subject, total] : seconds)
        result.push_back({subject, total / 60});
    // Stable, so subjects with equal minutes keep the map's name order.
    std::stable_sort(result.begin(), result.end(),
                     [](const SubjectMinutes& a, const SubjectMinutes& b) { return a.minutes > b.minutes; });
    return result;
}

long long mondayOf(long long day) {
    return day - (weekdayNumber(fromDayNumber(day)) - 1);
}

} // namespace qc
