#pragma once
// Calendar.dat, the reminder store: one record a line, "moment%prompt", GB18030, CR LF. Records are
// appended at the end and leave the store one by one once their popup has been closed.
#include "chrome/program_folder.h"
#include "settings/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

struct Reminder {
    DateTime moment;
    std::string prompt; // UTF-8
    bool operator==(const Reminder&) const = default;
};

inline std::filesystem::path calendarFile(const ProgramFolder& folder) {
    return folder.dataFile("Calendar.dat");
}
inline std::filesystem::path calendarWorkFile(const ProgramFolder& folder) {
    return folder.dataFile("CalendarTemp.dat");
}
// What the user is told when the store cannot be written.
inline std::string calendarNotStored(const ProgramFolder& folder) {
    return "无法保存提醒文件：" + calendarFile(folder).string();
}

// "2003-5-6 8:30:00%交作业" (UTF-8); the date of `day` and the time of day of `time`.
std::string reminderLine(const DateTime& day, const DateTime& time, std::string_view prompt);
// The record of one line as stored (GB18030); nothing for a line without "%" or with a moment
// that is not a date-time.
std::optional<Reminder> parseReminderLine(std::string_view storedLine);
// Only the moment of such a line, without decoding its prompt.
std::optional<DateTime> parseReminderMoment(std::string_view storedLine);

// The lines of a stored file, without their line ends; a last line without one counts too.
std::vector<std::string_view> storedLines(std::string_view bytes);

// SaveCalendarTime: appends one record, creating the store when it is missing. Another program
// holding the folder is waited for a few seconds; false when the record could not be stored.
bool SaveCalendarTime(const ProgramFolder& folder, const DateTime& day, const DateTime& time,
                      std::string_view prompt);

// Every readable record in file order; a missing store is empty.
std::vector<Reminder> readReminders(const ProgramFolder& folder);

enum class Removal {
    Done,   // the line is out of the store (or was already)
    Busy,   // another program held the folder: try again later
    Failed, // the store cannot be rewritten
};

// Takes the first line equal to `storedLine` out of the store as it is now (the other lines, and
// any appended meanwhile, stay in order) and replaces the store through CalendarTemp.dat.
Removal removeStoredLine(const ProgramFolder& folder, std::string_view storedLine);

// To be called under the folder lock before the store is used: a CalendarTemp.dat left by an
// interrupted rewrite is discarded when Calendar.dat exists, else it is the store.
void recoverCalendarWorkFile(const ProgramFolder& folder);

} // namespace qc
