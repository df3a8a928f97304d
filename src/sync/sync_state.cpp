/*
 * Reads and writes CalendarSync.dat as a header line followed by records of escaped, tab-separated
 * fields: calendar, token, ctag and plan, then an item or owed record for each synced item and a
 * day record for each plan item. Parsing gives an empty state when the header differs and skips
 * any record whose kind or field count it does not know.
 */
#include "sync/sync_state.h"

#include "settings/atomic_file.h"
#include "settings/stored_lines.h"

namespace qc {

namespace {

constexpr std::string_view kHeader = "QCSYNC 1";

// Fields are tab-separated; a tab, line end or backslash inside one is escaped.
std::string escaped(std::string_view field) {
    std::string text;
    for (char c : field) {
        if (c == '\\')
            text += "\\\\";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text += c;
    }
    return text;
}

std::vector<std::string> fields(std::string_view line) {
    // Begins with one field, so an empty line still yields f[0] for readLine.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            out.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            out.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i ? "\t" : "") + escaped(parts[i]);
    return line + "\n";
}

// The item record's sixth field is written empty; the owed record carries owedLocal in a seventh,
// so an owed record with an empty value still reads back as set.
void readLine(SyncState& state, const std::vector<std::string>& f) {
    const std::string& kind = f[0];
    if (f.size() == 2 && kind == "calendar")
        state.calendar = f[1];
    else if (f.size() == 2 && kind == "token")
        state.syncToken = f[1];
    else if (f.size() == 2 && kind == "ctag")
        state.ctag = f[1];
    else if (f.size() == 2 && kind == "plan")
        state.planCalendar = f[1];
    else if (f.size() == 6 && kind == "item")
        state.items.push_back({f[1], f[2], f[3], f[4], std::nullopt});
    else if (f.size() == 7 && kind == "owed")
        state.items.push_back({f[1], f[2], f[3], f[4], f[6]});
    else if (f.size() == 4 && kind == "day")
        state.planItems.push_back({f[1], f[2], f[3]});
}

} // namespace

std::string formatSyncState(const SyncState& state) {
    std::string text = std::string(kHeader) + "\n";
    text += joined({"calendar", state.calendar}) + joined({"token", state.syncToken}) +
            joined({"ctag", state.ctag}) + joined({"plan", state.planCalendar});
    for (const SyncedItem& item : state.items) {
        if (item.owedLocal)
            text += joined({"owed", item.href, item.uid, item.etag, item.line, "", *item.owedLocal});
        else
            text += joined({"item", item.href, item.uid, item.etag, item.line, ""});
    }
    for (const PlanItem& day : state.planItems)
        text += joined({"day", day.href, day.etag, day.summary});
    return text;
}

SyncState parseSyncState(std::string_view text) {
    SyncState state;
    const std::vector<std::string_view> lines = storedLines(text);
    if (lines.empty() || lines.front() != kHeader)
        return state;
    for (std::size_t i = 1; i < lines.size(); ++i)
        readLine(state, fields(lines[i]));
    return state;
}

SyncState readSyncState(const ProgramFolder& folder) {
    return parseSyncState(readWholeFile(syncStateFile(folder)).value_or(std::string()));
}

bool writeSyncState(const ProgramFolder& folder, const SyncState& state) {
    // kTryOnce: when another holds the folder's lock the write fails at once instead of waiting.
    FolderLock lock(syncStateFile(folder).parent_path(), kTryOnce);
    return !lock.busy() && replaceFile(syncStateFile(folder), formatSyncState(state));
}

} // namespace qc
