/*
 * Applies server edits to Calendar.dat under the folder lock, rewriting the whole store through
 * its work file, and lists the readable reminder lines.
 */
#include "sync/calendar_edit.h"

#include "settings/atomic_file.h"
#include "settings/stored_lines.h"

#include <algorithm>

namespace qc {

namespace {

void applyEdit(std::vector<std::string>& lines, const LocalEdit& edit) {
    // An empty from means an addition; otherwise the first line equal to from is taken, later
    // equal lines staying.
    auto at = edit.from.empty() ? lines.end() : std::find(lines.begin(), lines.end(), edit.from);
    if (at == lines.end()) {
        // Gone meanwhile (shown and closed): the server's version still lands.
        if (!edit.to.empty())
            lines.push_back(edit.to);
    } else if (edit.to.empty()) {
        lines.erase(at);
    } else {
        *at = edit.to;
    }
}

} // namespace

Removal applyLocalEdits(const ProgramFolder& folder, const std::vector<LocalEdit>& edits) {
    if (edits.empty())
        return Removal::Done;
    // kTryOnce makes a held folder return Busy at once instead of waiting.
    FolderLock lock(calendarFile(folder).parent_path(), kTryOnce);
    if (lock.busy())
        return Removal::Busy;
    // An interrupted earlier rewrite is recovered before the store is read.
    recoverCalendarWorkFile(folder);
    const std::filesystem::path store = calendarFile(folder);
    std::error_code error;
    std::optional<StampedBytes> read = readStampedFile(store, kMaxCalendarBytes);
    // A missing store starts empty; an existing one that cannot be read is TooLarge when its size
    // exceeds kMaxCalendarBytes, else Failed.
    if (!read && std::filesystem::exists(store, error)) {
        const std::optional<FileStamp> stamp = stampOf(store);
        const bool large = stamp && static_cast<std::size_t>(stamp->size) > kMaxCalendarBytes;
        return large ? Removal::TooLarge : Removal::Failed;
    }
    std::vector<std::string> lines;
    if (read)
        for (std::string_view line : storedLines(read->bytes))
            lines.emplace_back(line);
    for (const LocalEdit& edit : edits)
        applyEdit(lines, edit);
    std::string bytes;
    // Every line is written with CRLF, so a store that used bare LF comes back with CRLF.
    for (const std::string& line : lines)
        bytes.append(line).append("\r\n");
    return replaceFileThrough(store, calendarWorkFile(folder), bytes) ? Removal::Done : Removal::Failed;
}

std::vector<std::string> reminderLines(const ProgramFolder& folder) {
    const std::string bytes = readStoredRecords(folder);
    std::vector<std::string> lines;
    // Only lines that parseReminderMoment accepts are kept.
    for (std::string_view line : storedLines(bytes))
        if (parseReminderMoment(line))
            lines.emplace_back(line);
    return lines;
}

} // namespace qc
