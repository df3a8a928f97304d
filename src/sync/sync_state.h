#pragma once
// What sync remembers beside Calendar.dat (CalendarSync.dat): for each line the event it was last
// agreed with (href, UID, ETag), the collection's sync token and ctag, and the plan's days put on
// the server. Calendar.dat itself keeps its format.
#include "chrome/program_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace qc {

struct SyncedItem {
    std::string href; // the event's path on the server
    std::string uid;
    std::string etag; // empty: our PUT has not been confirmed yet
    // The Calendar.dat line (as stored) both sides held at the last sync; empty for a server event
    // that is no reminder of ours to keep (a repeating one, one long past at the first sync).
    std::string line;
    // Set while Calendar.dat still holds this line instead of `line` (empty: none yet): the write
    // of the server's version there is owed, and done again if the program stopped before it.
    std::optional<std::string> owedLocal;
    bool operator==(const SyncedItem&) const = default;
};

struct PlanItem {
    std::string href;
    std::string etag;
    std::string summary;
    bool operator==(const PlanItem&) const = default;
};

struct SyncState {
    std::string calendar; // the reminders collection's URL the items belong to
    std::string syncToken;
    std::string ctag;
    std::vector<SyncedItem> items;
    std::string planCalendar;
    std::vector<PlanItem> planItems;
    bool operator==(const SyncState&) const = default;
};

inline std::filesystem::path syncStateFile(const ProgramFolder& folder) {
    return folder.dataFile("CalendarSync.dat");
}
inline std::string syncStateNotStored(const ProgramFolder& folder) {
    return "无法保存同步记录：" + syncStateFile(folder).string();
}

std::string formatSyncState(const SyncState& state);
// Lines that do not read are skipped; an unreadable file is an empty state.
SyncState parseSyncState(std::string_view text);

SyncState readSyncState(const ProgramFolder& folder);
// Replaced whole under the folder's lock; false when it could not be written.
[[nodiscard]] bool writeSyncState(const ProgramFolder& folder, const SyncState& state);

} // namespace qc
