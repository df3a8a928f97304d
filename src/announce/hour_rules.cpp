/*
 * Maps an hour of the day to its part-of-day text, sound and pause, and holds the full-hour match
 * and the once-per-hour guard. The checks and Tocka both use these, so the program and Tocka tell
 * alike.
 */
#include "announce/hour_rules.h"

#include "announce/hour_boxes.h"

namespace qc {

namespace {

struct DayPart {
    std::string_view prefix;
    VoiceCue voice;
};

// By the hour of the day, 0 … 23.
DayPart dayPartOf(int hour) {
    // Hours 0 … 4, and any hour outside 0 … 23, fall through to the early-morning entry, whose
    // pause is the longest, 2000 ms.
    if (hour >= 5 && hour <= 11)
        return {"现在是早晨：", {"Voice/AM.wav", 1700}};
    if (hour == 12)
        return {"现在是中午：", {"Voice/Midday.wav", 1700}};
    if (hour >= 13 && hour <= 17)
        return {"现在是下午：", {"Voice/PM.wav", 1700}};
    if (hour >= 18 && hour <= 23)
        return {"现在是晚上：", {"Voice/Night.wav", 1700}};
    return {"现在是凌晨：", {"Voice/ClearMorning.wav", 2000}};
}

} // namespace

int Time12(int hour) {
    // For 15, 15 % 12 is 3; for 0 or 12 the remainder 0 becomes 12.
    const int number = hour % 12;
    return number == 0 ? 12 : number;
}

std::string TextTime(int hour) {
    return std::string(dayPartOf(hour).prefix) + std::to_string(Time12(hour)) + " 点整";
}

VoiceCue VoiceTime(int hour) {
    return dayPartOf(hour).voice;
}

std::string hourSoundFile(int number) {
    return "Voice/" + std::to_string(number) + ".wav";
}

std::string hourCaption(int box) {
    return std::to_string(box) + " 点钟";
}

bool IsEqualTime(int which, const DateTime& now, const HourBoxes& boxes) {
    // Only minute 0 can match, and kRestMs keeps a check from coming back inside that minute.
    if (now.minute != 0)
        return false;
    if (which == 1)
        return true;
    // Hour 0 looks up box 24. Any `which` other than 1 or 2 never matches.
    return which == 2 && boxes.ticked(HourBoxes::boxOfHour(now.hour));
}

bool FullHourGuard::claim(const DateTime& now) {
    // The day number times 24 plus the hour is different for every hour. The -1 start lets the
    // first claim succeed; a second claim in the same hour returns false.
    const long long hour = dayNumber(now.year, now.month, now.day) * 24 + now.hour;
    if (hour == m_told)
        return false;
    m_told = hour;
    return true;
}

} // namespace qc
