#pragma once
// What is told at a full hour and when: the parts of the day, the texts, the voice files and the
// match rule of the checks.
#include "settings/date_time.h"

#include <string>
#include <string_view>

namespace qc {

class HourBoxes;

enum class AnnounceMode { Off = 0, EveryHour = 1, ChosenHours = 2 };
enum class OutputKind { Voice = 1, Text = 2 };

inline constexpr std::string_view kTellingTitle = "晴窗书院为您报时";
// The checks poll every second and rest a minute after a telling, when the minute is no longer 0.
inline constexpr int kPollMs = 1000;
inline constexpr int kRestMs = 60000;

// The part-of-day sound and the pause after which the hour number follows.
struct VoiceCue {
    std::string_view file; // under the program folder
    int delayMs;
};

// The hour on the 12-hour clock: 0 and 12 give 12, 13 gives 1.
int Time12(int hour);
// "现在是下午：3 点整".
std::string TextTime(int hour);
VoiceCue VoiceTime(int hour);
// "Voice/3.wav": the hour sound table, n = 1 … 12.
std::string hourSoundFile(int number);
// "3 点钟": the caption of hour box n.
std::string hourCaption(int box);

// Timer1 (which = 1) matches every full hour, Timer2 (which = 2) the ticked ones; box 24 is hour 0.
bool IsEqualTime(int which, const DateTime& now, const HourBoxes& boxes);

// Remembers the full hour last told, so that no check tells the same hour twice.
class FullHourGuard {
public:
    // True, once per full hour, when `now` is in an hour not yet told.
    bool claim(const DateTime& now);

private:
    long long m_told = -1; // the hours since 1899-12-30 of the last telling
};

} // namespace qc
