/*
 * Stores each reminder as one line, the moment and the prompt joined by '%', converted by utf8ToGb
 * before writing. Every locked append or removal first settles any leftover work file, and a
 * removal rewrites the whole store through that work file. A record confirmed while the folder is
 * held waits in a queue shared by the whole process and is stored before any later record, so file
 * order is kept. setKeptRemindersAside writes that queue to a kept file, takeRemindersAside feeds
 * it back, and readers see the store plus the records queued for it.
 */
#include "reminders/reminder_store.h"

#include "settings/append_file.h"
#include "settings/atomic_file.h"
#include "settings/blanks.h"
#include "settings/gb18030.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Whether the open file is empty or ends with a line end, so an append starts a line of its own.
bool endsWithLine(int fd) {
    struct stat st {};
    // A store that cannot be examined, or is empty, gets no leading line end.
    if (::fstat(fd, &st) != 0 || st.st_size == 0)
        return true;
    char last = '\n';
    // A failed read also counts as ended; only a last byte other than '\n' makes the append start
    // with "\r\n".
    return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}

bool appendLine(const std::filesystem::path& file, const std::string& storedLine) {
    int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A hand-edited store may lack the last line end: the record must not join that line.
    std::string bytes = endsWithLine(fd) ? std::string() : std::string(kLineEnd);
    bytes += storedLine;
    bytes += kLineEnd;
    const bool whole = appendWhole(fd, bytes);
    // The append counts only if both the write and the close succeeded.
    return ::close(fd) == 0 && whole;
}

} // namespace

std::string reminderLine(const DateTime& day, const DateTime& time, std::string_view prompt) {
    // The date comes from `day` and the time of day from `time`: 2003-5-6 and 9:30:00 give
    // 2003-5-6 9:30:00.
    DateTime moment{day.year, day.month, day.day, time.hour, time.minute, time.second};
    return formatDateTime(moment) + "%" + oneLine(prompt);
}

std::optional<DateTime> parseReminderMoment(std::string_view storedLine) {
    // The parsers split at the first '%', so a '%' inside the prompt stays part of the prompt.
    std::size_t separator = storedLine.find('%');
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::string_view moment = storedLine.substr(0, separator);
    // A reminder names a day: "0" and a time alone are shorthands of the countdown's keys only.
    if (moment.find_first_of("-/") == std::string_view::npos)
        return std::nullopt;
    return parseDateTime(moment);
}

std::optional<Reminder> parseReminderLine(std::string_view storedLine) {
    std::optional<DateTime> moment = parseReminderMoment(storedLine);
    if (!moment)
        return std::nullopt;
    return Reminder{*moment, gbToUtf8(storedLine.substr(storedLine.find('%') + 1))};
}

void recoverCalendarWorkFile(const ProgramFolder& folder) {
    std::error_code error;
    const std::filesystem::path work = calendarWorkFile(folder);
    if (!std::filesystem::exists(work, error))
        return;
    // If the store is present, the work file is dropped; if the store is missing, the work file
    // becomes the store.
    if (std::filesystem::exists(calendarFile(folder), error))
        std::filesystem::remove(work, error);
    else
        std::filesystem::rename(work, calendarFile(folder), error);
}

namespace {

enum class Append { Done, Busy, Failed };

Append appendUnderLock(const std::filesystem::path& store, const std::string& storedLine,
                       const ProgramFolder& folder, const LockWait& wait) {
    // The lock is taken on the store's folder; recovery runs under it so that the append reaches
    // the settled store.
    FolderLock lock(store.parent_path(), wait);
    if (lock.busy())
        return Append::Busy;
    recoverCalendarWorkFile(folder);
    return appendLine(store, storedLine) ? Append::Done : Append::Failed;
}

struct KeptRecord {
    ProgramFolder folder;
    std::string storedLine;
};

// Records the user confirmed while another program held the folder, oldest first.
std::vector<KeptRecord>& keptRecords() {
    // A function-local static: one queue for every folder in the process, created on first use.
    static std::vector<KeptRecord> kept;
    return kept;
}

// Stores the kept records in order, stopping at the first that has to wait or cannot be stored:
// it stays kept with those after it.
Append storeKept(const LockWait& wait) {
    std::vector<KeptRecord>& kept = keptRecords();
    while (!kept.empty()) {
        const KeptRecord& first = kept.front();
        const Append appended =
            appendUnderLock(calendarFile(first.folder), first.storedLine, first.folder, wait);
        // The record that failed or has to wait stays at the front, keeping its place ahead of
        // later ones.
        if (appended != Append::Done)
            return appended;
        kept.erase(kept.begin());
    }
    return Append::Done;
}

// Appends one stored line as SaveCalendarTime says.
bool saveStoredLine(const ProgramFolder& folder, std::string storedLine) {
    // What was confirmed earlier goes first; while it cannot be stored, neither can this.
    if (storeKept(kTryOnce) == Append::Failed)
        return false;
    // The new line goes straight to the store only once the queue is empty. If the store is busy,
    // or older records are still waiting, it joins the queue instead, and true is returned
    // although nothing was written yet.
    if (keptRecords().empty()) {
        const Append appended = appendUnderLock(calendarFile(folder), storedLine, folder, writeWait());
        if (appended != Append::Busy)
            return appended == Append::Done;
    }
    keptRecords().push_back({folder, std::move(storedLine)});
    return true;
}

} // namespace

bool SaveCalendarTime(const ProgramFolder& folder, const DateTime& day, const DateTime& time,
                      std::string_view prompt) {
    // True means the record was either stored or queued.
    return saveStoredLine(folder, utf8ToGb(reminderLine(day, time, prompt)));
}

bool setKeptRemindersAside() {
    std::vector<KeptRecord>& kept = keptRecords();
    while (!kept.empty()) {
        // Written without the lock; a failed write leaves that record and every one after it in
        // the queue.
        if (!appendLine(calendarKeptFile(kept.front().folder), kept.front().storedLine))
            return false;
        kept.erase(kept.begin());
    }
    return true;
}

bool takeRemindersAside(const ProgramFolder& folder) {
    const std::filesystem::path aside = calendarKeptFile(folder);
    std::error_code error;
    // If the existence check itself fails, the code falls through to reading, which then decides.
    if (!std::filesystem::exists(aside, error) && !error)
        return true;
    const std::optional<std::string> bytes = readWholeFile(aside);
    if (!bytes)
        return false;
    const std::vector<std::string_view> lines = storedLines(*bytes);
    std::size_t stored = 0;
    // The loop stops at the first line saveStoredLine refuses; a line queued because the folder is
    // busy counts as stored.
    while (stored < lines.size() && saveStoredLine(folder, std::string(lines[stored])))
        ++stored;
    if (stored == lines.size()) {
        std::filesystem::remove(aside, error);
        return true;
    }
    std::string rest;
    for (std::size_t line = stored; line < lines.size(); ++line)
        rest.append(lines[line]).append(kLineEnd);
    // Should this fail, the whole file stays: a record may come twice, none is lost.
    [[maybe_unused]] const bool shortened = stored == 0 || replaceFile(aside, rest);
    return false;
}

KeptWrites storePendingReminders(const LockWait& wait) {
    KeptWrites left;
    if (keptRecords().empty())
        return left;
    const Append stored = storeKept(wait);
    // Only the store of the record now at the front is reported: held when busy, failed otherwise.
    if (stored != Append::Done)
        (stored == Append::Busy ? left.held : left.failed)
            .push_back(calendarFile(keptRecords().front().folder));
    return left;
}

bool tryRecoverCalendarWorkFile(const ProgramFolder& folder) {
    FolderLock lock(calendarFile(folder).parent_path(), kTryOnce);
    if (lock.busy())
        return false;
    recoverCalendarWorkFile(folder);
    return true;
}

std::string readStoredRecords(const ProgramFolder& folder) {
    tryRecoverCalendarWorkFile(folder);
    std::string bytes = readWholeFile(calendarFile(folder)).value_or(std::string());
    // Ends an unfinished last line so that appended queued records start lines of their own.
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += kLineEnd;
    for (const KeptRecord& record : keptRecords())
        if (calendarFile(record.folder) == calendarFile(folder))
            bytes.append(record.storedLine).append(kLineEnd);
    return bytes;
}

std::vector<Reminder> readReminders(const ProgramFolder& folder) {
    const std::string bytes = readStoredRecords(folder);
    std::vector<Reminder> reminders;
    for (std::string_view line : storedLines(bytes))
        if (std::optional<Reminder> reminder = parseReminderLine(line))
            reminders.push_back(std::move(*reminder));
    return reminders;
}

Removal removeStoredLine(const ProgramFolder& folder, std::string_view storedLine) {
    FolderLock lock(calendarFile(folder).parent_path(), kTryOnce);
    if (lock.busy())
        return Removal::Busy;
    recoverCalendarWorkFile(folder);
    // An oversized store is refused before it is read.
    if (std::optional<FileStamp> stamp = stampOf(calendarFile(folder));
        stamp && static_cast<std::size_t>(stamp->size) > kMaxCalendarBytes)
        return Removal::TooLarge;
    std::optional<std::string> bytes = readWholeFile(calendarFile(folder));
    if (!bytes) {
        // A missing store holds no line; a folder or a pipe in its place cannot be rewritten.
        std::error_code error;
        return std::filesystem::exists(calendarFile(folder), error) ? Removal::Failed : Removal::Done;
    }
    std::string kept;
    bool removed = false;
    for (std::string_view line : storedLines(*bytes)) {
        // Only the first matching copy goes, so each duplicate needs a removal of its own.
        if (!removed && line == storedLine) {
            removed = true;
            continue;
        }
        kept.append(line).append(kLineEnd);
    }
    // A line not found still counts as Done, and the store is not rewritten.
    if (removed && !replaceFileThrough(calendarFile(folder), calendarWorkFile(folder), kept))
        return Removal::Failed;
    return Removal::Done;
}

} // namespace qc
