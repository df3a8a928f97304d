/*
 * Reads and writes the stored day in section Time of ok.ini. Reading takes all its keys under one
 * SettingsGlance. Each writer sends its keys as one WriteSettings batch, so a new start and its
 * pause count of 0 are written together.
 */
#include "engine/stored_day.h"

#include "engine/time_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"
#include "settings/parsed_file_cache.h"

namespace qc {

namespace k = timekeys;

double StoredDay::lessonMinutesOrDefault() const {
    // A stored length of 0, a negative one or an unparsed one falls back to the leading number of
    // kDefaultLessonLength.
    return lengths.lesson > 0 ? lengths.lesson : leadingNumber(kDefaultLessonLength);
}

StoredDay readStoredDay(const std::filesystem::path& okIni) {
    const SettingsGlance once;
    return {{leadingNumber(ReadSetting(okIni, k::kText1)), leadingNumber(ReadSetting(okIni, k::kText2)),
             wholeNumber(ReadSetting(okIni, k::kOption))},
            parseDateTime(ReadSetting(okIni, k::kOldTime)),
            ReadSetting(okIni, k::kPauseTime)};
}

// SaveTime's keys in their order, then Pause_Clear's "0". XiaKe is the break flag, clear whenever a
// day can start.
bool writeStoredDay(const std::filesystem::path& okIni, const DayBoxes& boxes, const DateTime& start) {
    return WriteSettings(okIni, {{k::kText2, boxes.breakLength},
                                 {k::kText1, boxes.lessonLength},
                                 {k::kOption, boxes.lessonCount},
                                 {k::kXiaKe, "False"},
                                 {k::kOldTime, formatDateTime(start)},
                                 {k::kFirstSave, "YES"},
                                 {k::kPauseTime, "0"}});
}

bool writeDayStart(const std::filesystem::path& okIni, const DateTime& start) {
    // Only the start and Pause_Time change; the lengths, the count and XiaKe keep their stored
    // values.
    return WriteSettings(okIni, {{k::kOldTime, formatDateTime(start)}, {k::kPauseTime, "0"}});
}

bool writePauseCount(const std::filesystem::path& okIni, std::string_view count) {
    return WriteSetting(okIni, k::kPauseTime, count);
}

} // namespace qc
