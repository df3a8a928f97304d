#pragma once
// The arithmetic of a day: whole numbers, division truncating toward zero. A clock set back before
// the start (or a pause count larger than the time since it) stands at lesson 1, second 0.
#include <optional>
#include <string>

namespace qc {

struct DayLengths {
    double lesson = 0;   // L, minutes, as parsed (fractions kept)
    double brk = 0;      // B
    long long count = 0; // K
};

struct Position {
    long long elapsed = 0; // E, seconds, never below 0
    long long minutes = 0; // M
    long long lesson = 1;  // n
    long long inCycle = 0; // u, minutes
    long long second = 0;  // s
    bool inLesson = true;  // u < L
    bool over = false;     // E > 60 × D
};

// Minutes of one lesson and its break, each rounded half to even.
long long cycleMinutes(const DayLengths& d);
// K × L + (K − 1) × B, fractions as they are.
double dayMinutes(const DayLengths& d);
// Seconds from E to the next moment its position can turn: the next whole minute, or the day's end
// when that comes first.
long long secondsToNextTurn(const DayLengths& d, long long elapsed);
// E: seconds since the start less the seconds paused.
long long elapsedSeconds(long long sinceStart, long long paused);
// Nothing when the cycle is 0 minutes: no position can be computed.
std::optional<Position> positionOf(const DayLengths& d, long long seconds);

// "您学习了 H 小时 m 分 t 秒", t running from 1 to 60.
std::string studyStripText(long long seconds);

// A length in decimal as the boxes show it: "45", "-5", "45.5".
std::string numberText(double value);

} // namespace qc
