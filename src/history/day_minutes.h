#pragma once
// One day of the statistics: its date as shown and what was studied on it.
#include <string>

namespace qc {

struct DayMinutes {
    std::string label; // "5/6"
    long long minutes = 0;
    bool future = false;   // after today: a clock set back, or the rest of this week
    long long lessons = 0; // completed
    bool marked = false;   // its date is written under its bar: a Monday or the 1st
};

// "5/6：1 小时 30 分，2 节": how a day is read out to a screen reader.
std::string spokenDay(const DayMinutes& day);

} // namespace qc
