#pragma once
// The three-way sync of reminders: Calendar.dat as it is now and the server's changes, each held
// against what both sides agreed at the last sync (SyncState). Made, moved or deleted on either
// side goes to the other; changed on both keeps both versions and says so. What is still to be
// sent lives in the state itself (an item without ETag, a line that differs from its item), so
// changes made offline go out at the next sync that reaches the server.
#include "sync/ical.h"
#include "sync/sync_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qc {

// An event on the server as listed: its href and ETag.
struct RemoteEntry {
    std::string href;
    std::string etag;
};

// What changed on the server since the state's last sync.
struct RemoteChanges {
    std::vector<RemoteEntry> changed; // new or changed: their bodies are to be fetched
    std::vector<std::string> removed; // hrefs gone
};

// From a sync-collection answer: only the entries whose ETag is not the one we hold.
RemoteChanges changesFromReport(const SyncState& state, std::vector<RemoteEntry> changed,
                                std::vector<std::string> removed);
// From a full listing of the collection (no sync token offered): compared with the items.
RemoteChanges changesFromListing(const SyncState& state, const std::vector<RemoteEntry>& listing);

struct RemoteEvent {
    std::string href;
    std::string etag;
    std::string body; // the calendar object as fetched
};

// One line of Calendar.dat to change: `from` empty adds `to`; `to` empty removes `from`.
struct LocalEdit {
    std::string from;
    std::string to;
    bool operator==(const LocalEdit&) const = default;
};

// A request for the server. `ifMatch` empty: made new (If-None-Match: *).
struct RemoteOp {
    enum class Kind { Put, Delete } kind = Kind::Put;
    std::string href;
    std::string ifMatch;
    std::string body;
};

struct SyncPlan {
    SyncState state; // as it is once every edit and request has gone through (ETags of PUTs to come)
    std::vector<LocalEdit> edits;
    std::vector<RemoteOp> ops;
    std::vector<std::string> conflicts; // prompts kept in both versions (UTF-8)
};

struct ReconcileContext {
    long long nowEpoch = 0;
    DateTime now;
    // The reminders collection's path ("/user/calendar/"): a reminder made here goes to its UID
    // and ".ics" there.
    std::string collectionPath;
    std::function<std::string()> newUid;
    // No sync with this collection yet: events already past on the server are left alone there.
    bool firstSync = false;
};

// `localLines` are Calendar.dat's lines as stored (kept records included); `fetched` the bodies of
// every changed entry that could be fetched (one missing is treated as unchanged this time).
SyncPlan reconcile(const SyncState& base, const std::vector<std::string>& localLines,
                   const RemoteChanges& changes, const std::vector<RemoteEvent>& fetched,
                   const ReconcileContext& context);

// The plan's days carry UIDs "plan-YYYYMMDD@qingchuang"; they are never taken for reminders.
inline constexpr std::string_view kPlanUidPrefix = "plan-";
inline constexpr std::string_view kPlanUidSuffix = "@qingchuang";

// The Calendar.dat line of a server event, or nothing when it is no single reminder.
std::optional<std::string> reminderLineOf(const ParsedEvent& parsed);
// The event for a Calendar.dat line (GB18030), or nothing for a line that is no record.
std::optional<CalendarEvent> eventOfLine(std::string_view storedLine, const std::string& uid);

} // namespace qc
