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
// Rounds of FolderLock's own wait (about a second each) a record the user asked to store may take.
constexpr int kSaveLockRounds = 5;

// Whether the open file is empty or ends with a line end, so an append starts a line of its own.
bool endsWithLine(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0)
        return true;
    char last = '\n';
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
    return ::close(fd) == 0 && whole;
}

} // namespace

std::string reminderLine(const DateTime& day, const DateTime& time, std::string_view prompt) {
    DateTime moment{day.year, day.month, day.day, time.hour, time.minute, time.second};
    return formatDateTime(moment) + "%" + oneLine(prompt);
}

std::optional<DateTime> parseReminderMoment(std::string_view storedLine) {
    std::size_t separator = storedLine.find('%');
    if (separator == std::string_view::npos)
        return std::nullopt;
    return parseDateTime(storedLine.substr(0, separator));
}

std::optional<Reminder> parseReminderLine(std::string_view storedLine) {
    std::optional<DateTime> moment = parseReminderMoment(storedLine);
    if (!moment)
        return std::nullopt;
    return Reminder{*moment, gbToUtf8(storedLine.substr(storedLine.find('%') + 1))};
}

std::vector<std::string_view> storedLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

void recoverCalendarWorkFile(const ProgramFolder& folder) {
    std::error_code error;
    const std::filesystem::path work = calendarWorkFile(folder);
    if (!std::filesystem::exists(work, error))
        return;
    if (std::filesystem::exists(calendarFile(folder), error))
        std::filesystem::remove(work, error);
    else
        std::filesystem::rename(work, calendarFile(folder), error);
}

bool SaveCalendarTime(const ProgramFolder& folder, const DateTime& day, const DateTime& time,
                      std::string_view prompt) {
    std::optional<FolderLock> lock;
    for (int round = 0; round < kSaveLockRounds && (!lock || lock->busy()); ++round)
        lock.emplace(calendarFile(folder).parent_path());
    if (lock->busy())
        return false;
    recoverCalendarWorkFile(folder);
    return appendLine(calendarFile(folder), utf8ToGb(reminderLine(day, time, prompt)));
}

std::vector<Reminder> readReminders(const ProgramFolder& folder) {
    std::string bytes;
    {
        FolderLock lock(calendarFile(folder).parent_path());
        if (!lock.busy())
            recoverCalendarWorkFile(folder);
        bytes = readWholeFile(calendarFile(folder)).value_or(std::string());
    }
    std::vector<Reminder> reminders;
    for (std::string_view line : storedLines(bytes))
        if (std::optional<Reminder> reminder = parseReminderLine(line))
            reminders.push_back(std::move(*reminder));
    return reminders;
}

Removal removeStoredLine(const ProgramFolder& folder, std::string_view storedLine) {
    FolderLock lock(calendarFile(folder).parent_path());
    if (lock.busy())
        return Removal::Busy;
    recoverCalendarWorkFile(folder);
    std::optional<std::string> bytes = readWholeFile(calendarFile(folder));
    if (!bytes) {
        std::error_code
            error; // a missing store holds no line; a folder or a pipe in its place cannot be rewritten
        return std::filesystem::exists(calendarFile(folder), error) ? Removal::Failed : Removal::Done;
    }
    std::string kept;
    bool removed = false;
    for (std::string_view line : storedLines(*bytes)) {
        if (!removed && line == storedLine) {
            removed = true;
            continue;
        }
        kept.append(line).append(kLineEnd);
    }
    if (removed && !replaceFileThrough(calendarFile(folder), calendarWorkFile(folder), kept))
        return Removal::Failed;
    return Removal::Done;
}

} // namespace qc
