/*
 * Runs one sync as a Sync object that stays alive only through the shared pointers its own server
 * callbacks capture. start reads the saved state and asks for the server's changes, listed fetches
 * the changed events, and reconcileNow merges them with Calendar.dat, queues the plan's days,
 * saves a state in which every pending request counts as undone, writes Calendar.dat and sends the
 * queue at most kInFlight requests at a time. Each answer updates the working state; done saves
 * the final state, sometimes after one more changes query, and finish calls the caller's callback
 * at most once.
 */
#include "sync/sync_session.h"

#include "sync/calendar_edit.h"
#include "sync/sync_state.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace qc {

namespace {

// Requests in flight at once: a first sync of many reminders must not take one round trip each.
constexpr std::size_t kInFlight = 4;

// The UID depends only on the date, so a day keeps the same href from sync to sync and is put over
// rather than added again.
std::string planUid(const DateTime& date) {
    return std::string(kPlanUidPrefix) + icalDate(date) + std::string(kPlanUidSuffix);
}

// Every step after start runs from a server callback; each captures `self` so the object outlives
// runSync's own pointer until the last answer.
class Sync : public std::enable_shared_from_this<Sync> {
public:
    Sync(const ProgramFolder& folder, const Clock& clock, CalendarServer& server, SyncTarget target,
         std::function<std::string()> newUid, std::function<void(SyncOutcome)> done)
        : m_folder(folder), m_clock(clock), m_server(server), m_target(std::move(target)),
          m_newUid(std::move(newUid)), m_done(std::move(done)) {}

    void start() {
        m_base = readSyncState(m_folder);
        // A state saved for another reminders collection is of no use: this sync counts as a first
        // one and starts with no items, token or ctag, keeping only the plan's part.
        if (m_base.calendar != m_target.reminders) {
            m_firstSync = true;
            m_base = SyncState{m_target.reminders, {}, {}, {}, m_base.planCalendar, m_base.planItems};
        }
        // The old collection's items stay in planItems; their hrefs lie under the old path, so
        // queuePlanDays finds none of them wanted and queues a delete for each.
        if (m_base.planCalendar != m_target.plan)
            m_base.planCalendar = m_target.plan; // the old calendar's days stay there: deleted below
        // Keeps this object alive until the server answers.
        auto self = shared_from_this();
        m_server.changes(
            m_target.reminders, m_base.syncToken, m_base.ctag,
            [self](ServerError error, ChangesAnswer answer) { self->listed(error, std::move(answer)); });
    }

private:
    // With no token the answer is a complete listing, compared against every held item; otherwise
    // it is a report naming only what changed and what was removed.
    void listed(const ServerError& error, ChangesAnswer answer) {
        if (!error.ok())
            return finish(error);
        m_answer = std::move(answer);
        m_changes = m_answer.complete ? changesFromListing(m_base, m_answer.entries)
                                      : changesFromReport(m_base, m_answer.entries, m_answer.removed);
        // Nothing to fetch: reconciliation still runs, since local edits may need sending.
        if (m_changes.changed.empty())
            return reconcileNow({});
        std::vector<std::string> hrefs;
        for (const RemoteEntry& entry : m_changes.changed)
            hrefs.push_back(entry.href);
        auto self = shared_from_this();
        m_server.fetch(m_target.reminders, hrefs, [self](ServerError error, std::vector<RemoteEvent> events) {
            if (!error.ok())
                return self->finish(error);
            self->reconcileNow(std::move(events));
        });
    }

    void reconcileNow(std::vector<RemoteEvent> fetched) {
        // A change that could not be fetched is asked for again: the token stays where it was.
        m_tokenDone = fetched.size() >= m_changes.changed.size();
        ReconcileContext context{m_clock.epochSeconds(), m_clock.now(), m_target.reminders, m_newUid,
                                 m_firstSync};
        // The reconciliation sees Calendar.dat's lines as they are now, not as the last sync left
        // them.
        m_plan = reconcile(m_base, reminderLines(m_folder), m_changes, fetched, context);
        m_outcome.conflicts = m_plan.conflicts;
        // Taken before queuePlanDays adds its ops, so only reminder requests decide whether
        // catchUp runs.
        m_reminderOps = !m_plan.ops.empty();
        queuePlanDays();
        // The state is stored before either side is written; when that fails nothing is written or
        // sent and the sync ends with only a message.
        if (!writeSyncState(m_folder, savedState()))
            return finish({ServerError::Kind::None, {}}, syncStateNotStored(m_folder));
        writeHere();
        // The queue holds the reminder ops and the plan-day ops that queuePlanDays appended.
        for (const RemoteOp& op : m_plan.ops)
            m_queue.push_back(op);
        sendNext();
    }

    // The plan's days as they should be on the server: what changed is put, what is gone deleted.
    void queuePlanDays() {
        // Points into m_base.planItems, which is not changed while this map is used.
        std::map<std::string, const PlanItem*> held;
        for (const PlanItem& item : m_base.planItems)
            held[item.href] = &item;
        std::set<std::string> wanted;
        // An empty plan path wants no day, so every held plan item gets a delete.
        for (const PlanDay& day : m_target.plan.empty() ? std::vector<PlanDay>() : m_target.planDays) {
            const std::string uid = planUid(day.date);
            const std::string href = m_target.plan + uid + ".ics";
            wanted.insert(href);
            auto it = held.find(href);
            // An empty ETag means the earlier put was never confirmed, so the day is put again
            // even with the same summary.
            if (it != held.end() && it->second->summary == day.summary && !it->second->etag.empty())
                continue;
            // A day not held yet goes with an empty If-Match, which the server client sends as a
            // create-only put.
            m_plan.ops.push_back(
                {RemoteOp::Kind::Put, href, it == held.end() ? "" : it->second->etag,
                 planDayCalendarObject({uid, day.date, true, day.summary}, m_clock.epochSeconds())});
            // Marks the href as a plan put, so confirm records it as a plan item rather than a
            // reminder.
            m_planSummaries[href] = day.summary;
        }
        for (const PlanItem& item : m_base.planItems)
            if (!wanted.contains(item.href)) {
                m_plan.ops.push_back({RemoteOp::Kind::Delete, item.href, item.etag, {}});
                m_planDeletes.insert(item.href);
            }
    }

    // What is saved while requests are out: each item a request is for as it was before it.
    SyncState savedState() const {
        // Starts from the reconciled state, then puts back the old token, ctag and plan items and
        // reverts each item a request is for.
        SyncState state = m_plan.state;
        state.syncToken = m_base.syncToken;
        state.ctag = m_base.ctag;
        state.planItems = m_base.planItems;
        for (const RemoteOp& op : m_plan.ops)
            revert(state, op.href);
        return state;
    }

    // Example: base holds href h with ETag "1" and the reconciled state has ETag "" or no h at
    // all; afterwards the state holds the base's h again, ETag "1".
    void revert(SyncState& state, const std::string& href) const {
        auto base = std::find_if(m_base.items.begin(), m_base.items.end(),
                                 [&](const SyncedItem& item) { return item.href == href; });
        auto now = std::find_if(state.items.begin(), state.items.end(),
                                [&](const SyncedItem& item) { return item.href == href; });
        if (base == m_base.items.end())
            return; // a new event: kept without ETag, sent again until confirmed
        if (now == state.items.end())
            state.items.push_back(*base);
        else
            *now = *base;
    }

    void writeHere() {
        // Busy leaves owedLocal set, so the next sync writes the server's version again; the state
        // saved before this still carries the owed lines.
        const Removal written = applyLocalEdits(m_folder, m_plan.edits);
        if (written == Removal::Done) {
            m_outcome.calendarChanged = !m_plan.edits.empty();
            // Cleared only in the working state; the stored state keeps them until done saves.
            for (SyncedItem& item : m_plan.state.items)
                item.owedLocal.reset();
        } else if (written != Removal::Busy) {
            m_outcome.message =
                written == Removal::TooLarge ? calendarTooLarge(m_folder) : calendarNotStored(m_folder);
        }
    }

    // Called once at the start and again after every answer; done runs when nothing is in flight
    // and nothing queued, including at once when the queue started empty.
    void sendNext() {
        while (m_inFlight < kInFlight && !m_queue.empty()) {
            RemoteOp op = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
            ++m_inFlight;
            send(std::move(op));
        }
        if (m_inFlight == 0 && m_queue.empty())
            done();
    }

    void send(RemoteOp op) {
        auto self = shared_from_this();
        if (op.kind == RemoteOp::Kind::Delete) {
            m_server.remove(op.href, op.ifMatch, [self, op](ServerError error) {
                // A delete of something already gone has reached what was wanted, so it counts as
                // confirmed.
                const bool gone = error.ok() || error.kind == ServerError::Kind::NotFound;
                self->answered(op, gone ? ServerError{} : error, {});
            });
            return;
        }
        m_server.put(op.href, op.body, op.ifMatch,
                     [self, op](ServerError error, std::string etag) { self->answered(op, error, etag); });
    }

    // A Conflict counts as failed but is not kept as the sync's error, so the status reads as
    // partly sent; the first other error is kept.
    void answered(const RemoteOp& op, const ServerError& error, const std::string& etag) {
        --m_inFlight;
        if (error.ok()) {
            confirm(op, etag);
        } else {
            ++m_outcome.requestsFailed;
            m_failed.insert(op.href);
            if (m_outcome.error.ok() && error.kind != ServerError::Kind::Conflict)
                m_outcome.error = error;
        }
        sendNext();
    }

    // An ETag the server did not return stays empty, and the item is matched by content at the
    // next listing.
    void confirm(const RemoteOp& op, const std::string& etag) {
        if (auto summary = m_planSummaries.find(op.href); summary != m_planSummaries.end()) {
            m_planDone[op.href] = PlanItem{op.href, etag, summary->second};
            return;
        }
        if (m_planDeletes.contains(op.href)) {
            m_planGone.insert(op.href);
            return;
        }
        for (SyncedItem& item : m_plan.state.items)
            if (item.href == op.href)
                item.etag = etag;
    }

    void done() {
        SyncState state = m_plan.state;
        // A failed request leaves its item as it was before this sync, so the next one tries it
        // again.
        for (const std::string& href : m_failed)
            revert(state, href);
        // The new token and ctag are taken only when every request went through and every change
        // was fetched.
        const bool clean = m_failed.empty() && m_tokenDone;
        // Our own PUTs without an ETag come back in the next listing and are matched by content.
        state.syncToken = clean ? m_answer.syncToken : m_base.syncToken;
        state.ctag = clean ? m_answer.ctag : m_base.ctag;
        state.planItems = planItemsAfter();
        // catchUp only follows reminder requests and needs a token to ask from.
        if (clean && m_reminderOps && !state.syncToken.empty())
            return catchUp(std::move(state));
        save(state);
    }

    // Our own writes moved the server's token on: taken when nothing but them came in meanwhile,
    // so the next sync with nothing changed asks one small question.
    void catchUp(SyncState state) {
        auto self = shared_from_this();
        m_server.changes(m_target.reminders, state.syncToken, state.ctag,
                         [self, state](ServerError error, ChangesAnswer answer) mutable {
                             // Any error or other answer still saves the state, keeping the token
                             // already chosen.
                             if (error.ok() && !answer.complete && self->onlyOurs(state, answer))
                                 state.syncToken = answer.syncToken;
                             self->save(state);
                         });
    }

    // True when the report brings no change against the state and removes none of its items.
    bool onlyOurs(const SyncState& state, const ChangesAnswer& answer) const {
        const RemoteChanges changes = changesFromReport(state, answer.entries, {});
        const auto held = [&](const std::string& href) {
            return std::any_of(state.items.begin(), state.items.end(),
                               [&](const SyncedItem& item) { return item.href == href; });
        };
        return changes.changed.empty() && std::none_of(answer.removed.begin(), answer.removed.end(), held);
    }

    void save(const SyncState& state) {
        // A failed write ends the sync with ServerError{} and only the message.
        if (!writeSyncState(m_folder, state))
            return finish({}, syncStateNotStored(m_folder));
        finish(m_outcome.error, m_outcome.message);
    }

    // Example: held days A and B, A put and confirmed, B's put failed: the result is old B, then
    // new A.
    std::vector<PlanItem> planItemsAfter() const {
        std::vector<PlanItem> items;
        for (const PlanItem& item : m_base.planItems)
            if (!m_planDone.contains(item.href) && !m_planGone.contains(item.href))
                items.push_back(item); // unchanged, or its request failed
        for (const auto& [href, item] : m_planDone)
            items.push_back(item);
        return items;
    }

    void finish(const ServerError& error, const std::string& message = {}) {
        m_outcome.error = error;
        // Precedence: server error text, then a given message, then the partial-failure notice,
        // then the last sync time.
        m_outcome.message = !error.ok()                ? serverErrorText(error)
                            : !message.empty()         ? message
                            : m_outcome.requestsFailed ? "部分更改未能送到日历服务器，稍后再试"
                                                       : lastSyncText(m_clock.now());
        // std::exchange empties m_done before the call, so a later finish calls nothing.
        if (m_done)
            std::exchange(m_done, nullptr)(std::move(m_outcome));
    }

    ProgramFolder m_folder;
    const Clock& m_clock;
    CalendarServer& m_server;
    SyncTarget m_target;
    std::function<std::string()> m_newUid;
    std::function<void(SyncOutcome)> m_done;

    SyncState m_base;
    bool m_firstSync = false;
    ChangesAnswer m_answer;
    RemoteChanges m_changes;
    bool m_tokenDone = true;
    bool m_reminderOps = false;
    SyncPlan m_plan;
    SyncOutcome m_outcome;
    std::vector<RemoteOp> m_queue;
    std::size_t m_inFlight = 0;
    std::set<std::string> m_failed;
    std::map<std::string, std::string> m_planSummaries;
    std::map<std::string, PlanItem> m_planDone;
    std::set<std::string> m_planDeletes;
    std::set<std::string> m_planGone;
};

} // namespace

std::string serverErrorText(const ServerError& error) {
    switch (error.kind) {
    case ServerError::Kind::None:
        return {};
    case ServerError::Kind::Unreachable:
        return "无法连接日历服务器：" + error.detail;
    case ServerError::Kind::Unauthorized:
        return "用户名或密码不对";
    case ServerError::Kind::Untrusted:
        return "证书不受信任：" + error.detail;
    case ServerError::Kind::BadAnswer:
        return "日历服务器的回答无法读懂：" + error.detail;
    case ServerError::Kind::Conflict:
    // Both are told as a refused change.
    case ServerError::Kind::NotFound:
        return "日历服务器拒绝了更改：" + error.detail;
    }
    return {};
}

std::string lastSyncText(const DateTime& when) {
    char text[32];
    // Example: hour 9, minute 5 gives "09:05".
    std::snprintf(text, sizeof text, "%02d:%02d", when.hour, when.minute);
    return std::string("上次同步：") + text;
}

std::string conflictText(const std::vector<std::string>& prompts) {
    std::string text = "这些提醒在两边都改过，两个版本都已保留：";
    for (std::size_t i = 0; i < prompts.size(); ++i)
        text += (i ? "、" : "") + prompts[i];
    return text;
}

void runSync(const ProgramFolder& folder, const Clock& clock, CalendarServer& server, SyncTarget target,
             std::function<std::string()> newUid, std::function<void(SyncOutcome)> done) {
    // The pointer made here is dropped on return; the object lives on through the callbacks it
    // captured in start.
    std::make_shared<Sync>(folder, clock, server, std::move(target), std::move(newUid), std::move(done))
        ->start();
}

// 32 hex digits followed by a fixed suffix; each call seeds a fresh engine from
// std::random_device.
std::string randomUid() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::mt19937_64 random(device());
    std::string uid;
    for (int i = 0; i < 32; ++i)
        uid += kDigits[random() % 16];
    return uid + "@qingchuang";
}

} // namespace qc
