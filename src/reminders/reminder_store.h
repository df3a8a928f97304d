#pragma once
// Calendar.dat, the reminder store: one record a line, "moment%prompt", GB18030, CR LF. Records are
// appended at the end and leave the store one by one once their popup has been closed.
#include "chrome/program_folder.h"
#include "settings/atomic_file.h"
#include "settings/date_time.h"
#include "settings/stored_lines.h"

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
// A store larger than any list of reminders grows is read, never rewritten.
inline constexpr std::size_t kMaxCalendarBytes = 4 * 1024 * 1024;
inline std::string calendarTooLarge(const ProgramFolder& folder) {
    return "提醒文件过大，已提醒的事件不能从中删除：" + calendarFile(folder).string();
}

// "2003-5-6 8:30:00%交作业" (UTF-8); the date of `day` and the time of day of `time`.
std::string reminderLine(const DateTime& day, const DateTime& time, std::string_view prompt);
// The record of one line as stored (GB18030); nothing for a line without "%" or with a moment
// that is not a date with an optional time of day.
std::optional<Reminder> parseReminderLine(std::string_view storedLine);
// Only the moment of such a line, without decoding its prompt.
std::optional<DateTime> parseReminderMoment(std::string_view storedLine);

// SaveCalendarTime: appends one record, creating the store when it is missing. Another program
// holding the folder is waited for as writeWait() says; after that the record is kept in this
// process (and read back with the store) until storePendingReminders stores it. False when the
// record could not be stored, also while records kept before it cannot be.
[[nodiscard]] bool SaveCalendarTime(const ProgramFolder& folder, const DateTime& day, const DateTime& time,
                                    std::string_view prompt);
// Tries again, in order, the records kept while the folder was held; one that cannot be stored
// stays kept with those after it. Nothing is touched when none is kept.
[[nodiscard]] KeptWrites storePendingReminders(const LockWait& wait = kTryOnce);

// Where the records kept in this process wait from one run to the next when the program ends
// before they could be stored: lines as in the store, beside it.
inline std::filesystem::path calendarKeptFile(const ProgramFolder& folder) {
    return calendarFile(folder).string() + ".kept";
}
// At the end of the program, without waiting for the folder: the records still kept are appended,
// in order, to their set-aside file and are no longer kept. False when one could not be: it stays
// kept with those after it.
[[nodiscard]] bool setKeptRemindersAside();
// At the start, before the store is read: the records an earlier run set aside are appended in
// order as SaveCalendarTime appends them (stored, or kept while the folder is held), and the
// set-aside file goes. False when one could not be: it and those after it stay aside.
[[nodiscard]] bool takeRemindersAside(const ProgramFolder& folder);

// The store's lines as stored, then the records kept to be stored, a line each; a missing store
// is empty. Takes no lock.
std::string readStoredRecords(const ProgramFolder& folder);
// Every readable record of those, in order.
std::vector<Reminder> readReminders(const ProgramFolder& folder);

enum class Removal {
    Done,     // the line is out of the store (or was already)
    Busy,     // another program held the folder: try again later
    Failed,   // the store cannot be rewritten
    TooLarge, // the store is over kMaxCalendarBytes: left as it is
};

// Takes the first line equal to `storedLine` out of the store as it is now (the other lines, and
// any appended meanwhile, stay in order) and replaces the store through CalendarTemp.dat. Never
// waits for another program holding the folder.
[[nodiscard]] Removal removeStoredLine(const ProgramFolder& folder, std::string_view storedLine);

// To be called under the folder lock before the store is used: a CalendarTemp.dat left by an
// interrupted rewrite is discarded when Calendar.dat exists, else it is the store.
void recoverCalendarWorkFile(const ProgramFolder& folder);
// The same, taking the lock without waiting; false when another program held the folder.
bool tryRecoverCalendarWorkFile(const ProgramFolder& folder);

} // namespace qc
