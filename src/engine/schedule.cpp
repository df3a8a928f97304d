/*
 * Finds where a day stands from its elapsed seconds. cycleMinutes rounds the lesson and break to
 * whole minutes and adds them with saturation. positionOf divides the elapsed minutes by that
 * cycle to get the lesson and the minute within it. dayMinutes keeps the unrounded day length,
 * which decides when the day is over and where secondsToNextTurn stops at its end.
 */
#include "engine/schedule.h"

#include "settings/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qc {
namespace {

// Lengths and counts come from hand-editable text: absurd values saturate instead of overflowing.
long long saturated(long long a, long long b, bool subtract) {
    long long result = 0;
    const bool overflow =
        subtract ? __builtin_sub_overflow(a, b, &result) : __builtin_add_overflow(a, b, &result);
    if (!overflow)
        return result;
    // On overflow the result clamps toward the side b pushes: adding a positive b, or subtracting
    // a negative one, gives max, and the other cases give min.
    const bool upward = subtract ? b < 0 : b > 0;
    return upward ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

} // namespace

long long cycleMinutes(const DayLengths& d) {
    return saturated(roundHalfEven(d.lesson), roundHalfEven(d.brk), false);
}

double dayMinutes(const DayLengths& d) {
    const double count = static_cast<double>(d.count);
    return count * d.lesson + (count - 1) * d.brk;
}

long long elapsedSeconds(long long sinceStart, long long paused) {
    return saturated(sinceStart, paused, true);
}

std::optional<Position> positionOf(const DayLengths& d, long long sinceStart) {
    const long long cycle = cycleMinutes(d);
    if (cycle == 0)
        return std::nullopt;
    // A negative value (clock set back, or more seconds paused than passed) counts as 0, giving
    // lesson 1, second 0.
    const long long seconds = std::max(sinceStart, 0LL);
    Position p;
    p.elapsed = seconds;
    p.minutes = seconds / 60;
    // With L 45 and B 10 the cycle is 55, so minute 60 gives lesson 2 at 5 minutes into the cycle,
    // which is below 45 and so in the lesson.
    p.lesson = p.minutes / cycle + 1;
    p.inCycle = p.minutes % cycle;
    p.second = seconds - 60 * p.minutes;
    p.inLesson = static_cast<double>(p.inCycle) < d.lesson;
    p.over = static_cast<double>(seconds) > 60 * dayMinutes(d);
    return p;
}

long long secondsToNextTurn(const DayLengths& d, long long elapsed) {
    const long long toMinute = 60 - elapsed % 60;
    // One second past the day's end in whole seconds, so the turn lands on the first E where E >
    // 60 × D sets over.
    const auto over = static_cast<long long>(std::floor(60 * dayMinutes(d))) + 1;
    return over > elapsed ? std::min(toMinute, over - elapsed) : toMinute;
}

std::string studyStripText(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = (seconds - 3600 * hours) / 60;
    // The seconds shown run from 1 to 60, one ahead of seconds % 60.
    return "您学习了 " + std::to_string(hours) + " 小时 " + std::to_string(minutes) + " 分 " +
           std::to_string(seconds % 60 + 1) + " 秒";
}

std::string numberText(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace qc
