/*
 * Syncs in three ways. reconcile runs a Reconciler that first counts Calendar.dat's lines as a
 * multiset. localSides then matches each item of the last agreed state to a held line, and the
 * unmatched lines become m_added in file order. pairMoves turns a vanished line plus a new line
 * with the same prompt into a change. Each base item is then settled against what the server did
 * to it, fetched hrefs that no base item knows are taken in as arrivals, and the added lines still
 * left become new server events. Everything goes into m_plan: edits for Calendar.dat, requests for
 * the server, the state to keep and the conflicts to report.
 */
#include "sync/reconcile.h"

#include "reminders/reminder_store.h"
#include "settings/gb18030.h"

#include <algorithm>
#include <map>
#include <set>

namespace qc {

namespace {

using Counts = std::map<std::string, int>;

// Claims one occurrence of `line`. Once its count reaches zero, another item holding the same text
// cannot claim it, so two identical lines match two items and no more.
bool take(Counts& counts, const std::string& line) {
    auto it = counts.find(line);
    if (it == counts.end() || it->second == 0)
        return false;
    --it->second;
    return true;
}

// The text after the first '%'. For a line without one, npos + 1 wraps to 0 and the whole line is
// the prompt.
std::string_view promptOf(std::string_view line) {
    return line.substr(line.find('%') + 1);
}

enum class Side { Same, Removed, Changed };

struct LocalSide {
    Side side = Side::Same;
    std::string line; // the new line when changed
};

struct RemoteSide {
    Side side = Side::Same;
    std::string etag;
    // Empty when the event could not be read, repeats, or is a plan day.
    std::optional<std::string> line; // when changed: nothing for an event that is no reminder
    std::string uid;
};

class Reconciler {
public:
    // m_fetched keeps pointers into `fetched`, so that vector must outlive run(). The state starts
    // as a copy of `base` without its items, so an item that settle, arrived or madeHere does not
    // push back is dropped from it.
    Reconciler(const SyncState& base, const std::vector<std::string>& localLines,
               const RemoteChanges& changes, const std::vector<RemoteEvent>& fetched,
               const ReconcileContext& context)
        : m_base(base), m_context(context) {
        for (const std::string& line : localLines)
            ++m_counts[line];
        m_localOrder = localLines;
        m_removed.insert(changes.removed.begin(), changes.removed.end());
        for (const RemoteEvent& event : fetched)
            m_fetched[event.href] = &event;
        m_plan.state = base;
        m_plan.state.items.clear();
    }

    // The order matters. localSides fills m_known and m_added; settle reads `local` by the same
    // index as m_base.items; and arrived runs before madeHere, so a server event equal to a line
    // added here is paired instead of being sent back as a second event.
    SyncPlan run() {
        std::vector<LocalSide> local = localSides();
        pairMoves(local);
        for (std::size_t i = 0; i < m_base.items.size(); ++i)
            settle(m_base.items[i], local[i], remoteSide(m_base.items[i]));
        for (const auto& [href, event] : m_fetched)
            if (!m_known.contains(href))
                arrived(*event);
        for (const std::string& line : m_added)
            madeHere(line);
        return std::move(m_plan);
    }

private:
    // Which base items Calendar.dat still holds; an owed write of the server's version is done again.
    std::vector<LocalSide> localSides() {
        // An item with an empty line is not a reminder here and always counts as Same.
        std::vector<LocalSide> sides(m_base.items.size());
        for (std::size_t i = 0; i < m_base.items.size(); ++i) {
            const SyncedItem& item = m_base.items[i];
            m_known.insert(item.href);
            if (item.line.empty() || take(m_counts, item.line))
                continue;
            // owedLocal is the line a server version was to replace, or empty for an addition. If
            // the file still holds that line, the earlier edit never landed and is repeated rather
            // than read as a deletion: item "A" owed from "B", with the file holding "B", gives
            // m_owedAgain[i] = "B".
            if (item.owedLocal && (item.owedLocal->empty() || take(m_counts, *item.owedLocal)))
                m_owedAgain[i] = *item.owedLocal;
            else
                sides[i].side = Side::Removed;
        }
        // Whatever the items did not claim is new here. A line held twice but claimed once is
        // added once.
        for (const std::string& line : m_localOrder)
            if (take(m_counts, line))
                m_added.push_back(line);
        return sides;
    }

    // A line gone and one come with the same prompt is the same reminder moved (put off).
    void pairMoves(std::vector<LocalSide>& sides) {
        // Each removed item takes the first added line with the same prompt, and erasing it keeps
        // that line from pairing twice. For example, a removed "…%Call home" and an added "…%Call
        // home" with another moment become one changed reminder.
        for (LocalSide& side : sides) {
            if (side.side != Side::Removed)
                continue;
            const std::size_t i = static_cast<std::size_t>(&side - sides.data());
            auto moved = std::find_if(m_added.begin(), m_added.end(), [&](const std::string& line) {
                return promptOf(line) == promptOf(m_base.items[i].line);
            });
            if (moved == m_added.end())
                continue;
            side = {Side::Changed, *moved};
            m_added.erase(moved);
        }
    }

    RemoteSide remoteSide(const SyncedItem& item) const {
        // A removal wins over a fetched body. An entry missing from m_fetched counts as Same with
        // the ETag held before, which also covers an entry whose fetch failed.
        if (m_removed.contains(item.href))
            return {Side::Removed, {}, {}, {}};
        auto fetched = m_fetched.find(item.href);
        if (fetched == m_fetched.end())
            return {Side::Same, item.etag, {}, {}};
        const std::optional<ParsedEvent> parsed = parseCalendarObject(fetched->second->body);
        std::optional<std::string> line = parsed ? reminderLineOf(*parsed) : std::nullopt;
        const std::string& etag = fetched->second->etag;
        // Same, but with the server's new ETag, so the next report does not list it as changed
        // again.
        if (line && *line == item.line)
            return {Side::Same, etag, {}, {}}; // our own write, or one that changed nothing we keep
        return {Side::Changed, etag, std::move(line), parsed ? parsed->event.uid : item.uid};
    }

    void put(SyncedItem item, const std::string& ifMatch) {
        // The item is recorded in the state even when its line is no readable record and no PUT is
        // queued.
        const std::optional<CalendarEvent> event = eventOfLine(item.line, item.uid);
        if (event)
            m_plan.ops.push_back({RemoteOp::Kind::Put, item.href, ifMatch,
                                  reminderCalendarObject(*event, m_context.nowEpoch)});
        m_plan.state.items.push_back(std::move(item));
    }

    // The server's line written here: `from` the line it takes the place of, empty to add it.
    void keepRemote(const SyncedItem& item, const RemoteSide& remote, const std::string& from) {
        // A server event that is no reminder removes the line it replaces, if any, and stays
        // tracked with an empty line.
        if (!remote.line) {
            if (!from.empty())
                m_plan.edits.push_back({from, ""});
            m_plan.state.items.push_back({item.href, remote.uid, remote.etag, "", std::nullopt});
            return;
        }
        m_plan.edits.push_back({from, *remote.line});
        // `from` is kept as the item's owedLocal so the next localSides can tell whether this edit
        // reached Calendar.dat.
        m_plan.state.items.push_back({item.href, remote.uid, remote.etag, *remote.line, from});
    }

    void settle(const SyncedItem& item, const LocalSide& local, const RemoteSide& remote) {
        if (item.line.empty()) {
            settleForeign(item, remote);
            return;
        }
        // Holds a value only for an item whose owed edit has to be made again. settleSame is the
        // only branch that uses it.
        const std::optional<std::string> owed = owedAgain(item);
        switch (local.side) {
        case Side::Same:
            return settleSame(item, remote, owed);
        case Side::Removed:
            return settleRemoved(item, remote);
        case Side::Changed:
            return settleChanged(item, local.line, remote);
        }
    }

    std::optional<std::string> owedAgain(const SyncedItem& item) const {
        // The index is recovered from the address, so `item` must be an element of m_base.items,
        // as run passes it.
        const std::size_t i = static_cast<std::size_t>(&item - m_base.items.data());
        auto it = m_owedAgain.find(i);
        return it == m_owedAgain.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    void settleForeign(const SyncedItem& item, const RemoteSide& remote) {
        // A foreign item removed on the server is not pushed back, so it leaves the state. A
        // changed one goes through keepRemote with an empty `from`, so an event that now reads as
        // a reminder is added to Calendar.dat.
        if (remote.side == Side::Same)
            m_plan.state.items.push_back({item.href, item.uid, remote.etag, "", std::nullopt});
        else if (remote.side == Side::Changed)
            keepRemote(item, remote, "");
    }

    void settleSame(const SyncedItem& item, const RemoteSide& remote,
                    const std::optional<std::string>& owed) {
        // Calendar.dat is still to get this item's line: it counts as holding the old one.
        const std::string held = owed ? *owed : item.line;
        if (remote.side == Side::Removed) {
            // An empty `held` means the owed addition never landed, so there is no line to remove.
            // In either case the item leaves the state.
            if (!held.empty())
                m_plan.edits.push_back({held, ""});
            return;
        }
        if (remote.side == Side::Changed)
            return keepRemote(item, remote, held);
        // Redoes the owed edit, and keeps `owed` in the item until a later sync finds the line in
        // place.
        if (owed)
            m_plan.edits.push_back({*owed, item.line});
        SyncedItem kept{item.href, item.uid, remote.etag, item.line, owed};
        if (kept.etag.empty())
            return put(std::move(kept), ""); // our earlier PUT was never confirmed
        m_plan.state.items.push_back(std::move(kept));
    }

    void settleRemoved(const SyncedItem& item, const RemoteSide& remote) {
        // DELETE with If-Match on the ETag held, so the request fails with 412 if the server
        // changed the event meanwhile. Removed on both sides leaves nothing to do.
        if (remote.side == Side::Same)
            m_plan.ops.push_back({RemoteOp::Kind::Delete, item.href, remote.etag, {}});
        else if (remote.side == Side::Changed) {
            m_plan.conflicts.push_back(gbToUtf8(promptOf(item.line)));
            keepRemote(item, remote, "");
        }
    }

    void settleChanged(const SyncedItem& item, const std::string& line, const RemoteSide& remote) {
        // If-Match on the ETag held. The state keeps that old ETag until the PUT's new one is
        // known.
        if (remote.side == Side::Same)
            return put({item.href, item.uid, item.etag, line, std::nullopt}, item.etag);
        // Deleted on the server but edited here: the edit is sent as a new event at the same href,
        // with If-None-Match.
        if (remote.side == Side::Removed)
            return put({item.href, item.uid, "", line, std::nullopt}, "");
        // Changed on both sides: the server's version joins Calendar.dat, ours becomes a new event.
        m_plan.conflicts.push_back(gbToUtf8(promptOf(line)));
        keepRemote(item, remote, "");
        // Our changed line stays in Calendar.dat and goes to the server as a new event with a
        // fresh UID. The server's line is added next to it.
        madeHere(line);
    }

    void arrived(const RemoteEvent& event) {
        const std::optional<ParsedEvent> parsed = parseCalendarObject(event.body);
        std::optional<std::string> line = parsed ? reminderLineOf(*parsed) : std::nullopt;
        const std::string uid = parsed ? parsed->event.uid : std::string();
        // On a first sync, a server event whose alarm is already past is tracked with an empty
        // line, so it is neither copied into Calendar.dat nor taken as new again later.
        const bool pastAtFirstSync = m_context.firstSync && parsed && parsed->alarmMoment < m_context.now;
        if (!line || pastAtFirstSync) {
            m_plan.state.items.push_back({event.href, uid, event.etag, "", std::nullopt});
            return;
        }
        // The same reminder made here too (its state lost, or typed on both): one of each, paired.
        if (auto same = std::find(m_added.begin(), m_added.end(), *line); same != m_added.end()) {
            m_added.erase(same);
            m_plan.state.items.push_back({event.href, uid, event.etag, *line, std::nullopt});
            return;
        }
        // An empty owedLocal marks an addition still to land in Calendar.dat (see localSides).
        m_plan.edits.push_back({"", *line});
        m_plan.state.items.push_back({event.href, uid, event.etag, *line, std::string()});
    }

    void madeHere(const std::string& line) {
        // An unparsable line gets no state item, so it is seen as added again at every sync.
        if (!parseReminderLine(line))
            return; // a line the check cannot read either: no reminder to send
        const std::string uid = m_context.newUid();
        // href is collectionPath + uid + ".ics": "/user/calendar/" with "abc" gives
        // "/user/calendar/abc.ics". Empty ETag and ifMatch mean If-None-Match: *.
        put({m_context.collectionPath + uid + ".ics", uid, "", line, std::nullopt}, "");
    }

    const SyncState& m_base;
    const ReconcileContext& m_context;
    SyncPlan m_plan;
    Counts m_counts;
    std::vector<std::string> m_localOrder;
    std::vector<std::string> m_added;
    std::set<std::string> m_removed;
    std::set<std::string> m_known;
    std::map<std::string, const RemoteEvent*> m_fetched;
    std::map<std::size_t, std::string> m_owedAgain;
};

} // namespace

RemoteChanges changesFromReport(const SyncState& state, std::vector<RemoteEntry> changed,
                                std::vector<std::string> removed) {
    std::map<std::string, std::string> held;
    for (const SyncedItem& item : state.items)
        held[item.href] = item.etag;
    // An entry is dropped only when its ETag equals a non-empty held one. An item whose PUT was
    // never confirmed has no ETag, so its entry is kept and fetched.
    std::erase_if(changed, [&](const RemoteEntry& entry) {
        auto it = held.find(entry.href);
        return it != held.end() && !it->second.empty() && it->second == entry.etag;
    });
    return {std::move(changed), std::move(removed)};
}

RemoteChanges changesFromListing(const SyncState& state, const std::vector<RemoteEntry>& listing) {
    std::set<std::string> listed;
    for (const RemoteEntry& entry : listing)
        listed.insert(entry.href);
    std::vector<std::string> removed;
    // An item without an ETag never reached the server, so its absence from the listing is not a
    // deletion.
    for (const SyncedItem& item : state.items)
        if (!listed.contains(item.href) && !item.etag.empty())
            removed.push_back(item.href);
    return changesFromReport(state, listing, std::move(removed));
}

std::optional<std::string> reminderLineOf(const ParsedEvent& parsed) {
    const std::string& uid = parsed.event.uid;
    // A repeating event, or one whose UID has both plan-day affixes, yields no line.
    if (parsed.repeats || (uid.starts_with(kPlanUidPrefix) && uid.ends_with(kPlanUidSuffix)))
        return std::nullopt;
    // The alarm moment fills both time arguments, and the UTF-8 line is converted to GB18030 for
    // Calendar.dat.
    return utf8ToGb(reminderLine(parsed.alarmMoment, parsed.alarmMoment, parsed.event.summary));
}

std::optional<CalendarEvent> eventOfLine(std::string_view storedLine, const std::string& uid) {
    std::optional<Reminder> reminder = parseReminderLine(storedLine);
    if (!reminder)
        return std::nullopt;
    // The reminder's moment becomes a start that is not all-day, and its prompt becomes the
    // summary.
    return CalendarEvent{uid, reminder->moment, false, std::move(reminder->prompt)};
}

SyncPlan reconcile(const SyncState& base, const std::vector<std::string>& localLines,
                   const RemoteChanges& changes, const std::vector<RemoteEvent>& fetched,
                   const ReconcileContext& context) {
    // Built and run in one expression, so the Reconciler's references and its pointers into
    // `fetched` do not outlive this call.
    return Reconciler(base, localLines, changes, fetched, context).run();
}

} // namespace qc
