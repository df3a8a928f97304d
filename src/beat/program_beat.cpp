#include "beat/program_beat.h"

#include <algorithm>

namespace qc {

namespace {

// A wake-up falls on some second of its minute: a row of a minute runs at the wake that comes
// within these milliseconds of its interval.
constexpr long long kWakeSlack = 5000;
// Wake-ups of a rest come at least this far apart, however soon a row says it has something due.
constexpr long long kRestSpacing = 1000;

} // namespace

void ProgramBeat::add(BeatRow row) {
    m_rows.push_back(Row{std::move(row)});
    if (m_started)
        follow(m_rows.back(), now());
}

void ProgramBeat::start() {
    m_started = true;
    follow();
}

long long ProgramBeat::now() const {
    const std::uint32_t ms = m_clock.milliseconds();
    if (m_read)
        m_elapsed += static_cast<std::uint32_t>(ms - m_lastMs);
    m_read = true;
    m_lastMs = ms;
    return m_elapsed;
}

// Rows on the second's grid fall on the whole second nearest their interval, as a very coarse
// timer does, so that the one-second rows share each wake-up.
long long ProgramBeat::placed(const Row& row, long long from) const {
    const long long at = from + row.shown.intervalMs;
    if (row.described.grid == Grid::Exact)
        return at;
    const long long whole = (at + 500) / 1000 * 1000;
    return whole > from ? whole : whole + 1000;
}

void ProgramBeat::follow() {
    if (!m_started)
        return;
    const long long at = now();
    for (Row& row : m_rows)
        follow(row, at);
}

void ProgramBeat::follow(Row& row, long long at) {
    const TimerState state = row.described.state();
    if (!state.enabled || row.spent) {
        row.shown = state;
        row.due.reset();
        row.carry = 0;
        return;
    }
    const bool justEnabled = !row.shown.enabled;
    if (justEnabled) {
        row.lastRan = at;
        row.carry = 0;
    }
    // A timer started, or given a new interval, counts from now.
    if (justEnabled || !row.due || state.intervalMs != row.shown.intervalMs) {
        row.shown = state;
        row.due = placed(row, at);
    }
}

void ProgramBeat::run(Row& row, long long at) {
    const long long passed = at - row.lastRan + row.carry;
    row.lastRan = at;
    row.carry = passed % 1000;
    if (row.described.singleShot) {
        row.spent = true;
        row.due.reset();
    } else if (row.due) {
        *row.due += row.shown.intervalMs;
        if (*row.due <= at)
            row.due = placed(row, at);
    }
    row.described.tick(passed / 1000);
    follow(row, at);
}

void ProgramBeat::wake() {
    // A tick that lets events through (a message box) must not run the table again inside it.
    if (!m_started || m_waking)
        return;
    m_waking = true;
    const long long at = now();
    if (m_resting)
        wakeResting(at);
    else
        wakeShown(at);
    m_waking = false;
    told();
}

void ProgramBeat::wakeShown(long long at) {
    for (Row& row : m_rows) {
        follow(row, at);
        if (row.due && *row.due <= at)
            run(row, at);
    }
}

void ProgramBeat::wakeResting(long long at) {
    m_lastRestWake = at;
    for (Row& row : m_rows) {
        follow(row, at);
        if (!row.shown.enabled || row.spent)
            continue;
        switch (row.described.resting) {
        case WhileResting::Sleeps:
            break;
        case WhileResting::AtEachWake:
            if (at - row.lastRan + kWakeSlack >= row.shown.intervalMs)
                run(row, at);
            break;
        case WhileResting::Counts:
            run(row, at);
            break;
        case WhileResting::OwnCadence:
            if (row.due && *row.due <= at)
                run(row, at);
            break;
        }
    }
}

// The rest's one wake-up: the wall clock's next minute (the tray's tooltip, the hour checks), or
// sooner when a row has something due.
long long ProgramBeat::restMilliseconds(long long at) const {
    long long wait = (60 - m_clock.now().second) * 1000LL;
    for (const Row& row : m_rows) {
        if (!row.shown.enabled || row.spent || row.described.resting == WhileResting::Sleeps)
            continue;
        if (row.described.resting == WhileResting::OwnCadence && row.due)
            wait = std::min(wait, *row.due - at);
        else if (row.described.secondsToDue)
            if (const std::optional<long long> due = row.described.secondsToDue())
                wait = std::min(wait, *due * 1000);
    }
    return std::max({wait, m_lastRestWake + kRestSpacing - at, 0LL});
}

std::optional<long long> ProgramBeat::millisecondsToWake() {
    if (!m_started)
        return std::nullopt;
    follow();
    const long long at = now();
    if (m_resting)
        return restMilliseconds(at);
    std::optional<long long> next;
    for (const Row& row : m_rows)
        if (row.due)
            next = std::min(next.value_or(*row.due), *row.due);
    if (!next)
        return std::nullopt;
    return std::max(*next - at, 0LL);
}

void ProgramBeat::setResting(bool resting) {
    if (resting == m_resting)
        return;
    follow();
    const long long at = now();
    if (resting) {
        m_resting = true;
        m_lastRestWake = at;
        return;
    }
    settleCounts(at);
    m_resting = false;
    // Back in sight every timer starts afresh, as the window's timers did.
    for (Row& row : m_rows) {
        row.due.reset();
        follow(row, at);
    }
    told();
}

// The seconds of a rest cut short by its end are counted too.
void ProgramBeat::settleCounts(long long at) {
    for (Row& row : m_rows)
        if (row.described.resting == WhileResting::Counts && row.shown.enabled)
            run(row, at);
}

bool ProgramBeat::runs(std::string_view name) const {
    const Row* row = find(name);
    if (!row || !m_started || row->spent || !row->described.state().enabled)
        return false;
    // Out of sight only a row of its own cadence keeps a timer; the others ride the one wake-up.
    return !m_resting || row->described.resting == WhileResting::OwnCadence;
}

int ProgramBeat::interval(std::string_view name) const {
    const Row* row = find(name);
    return row ? row->described.state().intervalMs : 0;
}

bool ProgramBeat::singleShot(std::string_view name) const {
    const Row* row = find(name);
    return row && row->described.singleShot;
}

std::optional<long long> ProgramBeat::millisecondsToTick(std::string_view name) const {
    const Row* row = find(name);
    if (!row || !row->due)
        return std::nullopt;
    return *row->due - now();
}

void ProgramBeat::fire(std::string_view name) {
    if (const Row* found = find(name)) {
        run(m_rows[static_cast<std::size_t>(found - m_rows.data())], now());
        told();
    }
}

void ProgramBeat::told() {
    if (m_afterWake)
        m_afterWake();
}

const ProgramBeat::Row* ProgramBeat::find(std::string_view name) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [name](const Row& row) { return row.described.name == name; });
    return found == m_rows.end() ? nullptr : &*found;
}

} // namespace qc
