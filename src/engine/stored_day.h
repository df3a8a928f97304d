#pragma once
// The stored day, section Time of ok.ini, as one unit: read from one look at the file, and each change
// written as one batch. The lesson engine owns it; other readers (the statistics window) read it here.
#include "engine/schedule.h"
#include "settings/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

// The lesson length before any is typed: the text the main window's box starts with, and the length
// a reader takes while no day has stored one.
inline constexpr char kDefaultLessonLength[] = "45";

// The three settings boxes as typed.
struct DayBoxes {
    std::string lessonCount;  // KESHI
    std::string lessonLength; // Text1, minutes
    std::string breakLength;  // Text2, minutes
};

struct StoredDay {
    DayLengths lengths;            // TEXT1, TEXT2 and Option by the leading-number parse, K rounded
    std::optional<DateTime> start; // Old Time; nothing when it is no date-time
    std::string pauseCount;        // Pause_Time as stored, counted by the leading-number parse

    // The stored lesson length, or the default while it reads as no positive number.
    double lessonMinutesOrDefault() const;
};

StoredDay readStoredDay(const std::filesystem::path& okIni);

// Start: the boxes as typed, the start moment and a pause count of 0, as one write, so no reader finds
// the new start with the old day's count. False when ok.ini could not be written.
[[nodiscard]] bool writeStoredDay(const std::filesystem::path& okIni, const DayBoxes& boxes,
                                  const DateTime& start);
// Load: a chosen start moment; the pause count of an earlier day goes with it.
[[nodiscard]] bool writeDayStart(const std::filesystem::path& okIni, const DateTime& start);
// Continue and exit: the seconds paused so far.
[[nodiscard]] bool writePauseCount(const std::filesystem::path& okIni, std::string_view count);

} // namespace qc
