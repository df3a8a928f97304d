#pragma once
// One day of the statistics: its date as shown and the minutes studied on it.
#include <string>

namespace qc {

struct DayMinutes {
    std::string label; // "5/6"
    long long minutes = 0;
    bool future = false; // after today: a clock set back, or the rest of this week
};

// "5/6 45 分钟": how a day is read out to a screen reader.
inline std::string spokenDay(const DayMinutes& day) {
    return day.label + " " + std::to_string(day.minutes) + " 分钟";
}

} // namespace qc
