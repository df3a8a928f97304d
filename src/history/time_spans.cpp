/*
 * Set operations on half-open [from, to) spans of seconds. united sorts a list, drops empty spans
 * and merges spans that overlap or touch. within and without each walk two united lists in one
 * pass, keeping a cursor into b that only moves forward. lengthOf sums the seconds of a list.
 * walked lays a count of seconds forward from a moment, jumping over holes.
 */
#include "history/time_spans.h"

#include <algorithm>
#include <limits>

namespace qc {

TimeSpans united(TimeSpans spans) {
    std::erase_if(spans, [](const TimeSpan& s) { return s.second <= s.first; });
    std::sort(spans.begin(), spans.end());
    TimeSpans joined;
    for (const TimeSpan& s : spans) {
        // Using <= rather than < joins touching spans as well: [1,3) and [3,5) become [1,5). The
        // max keeps [1,9) whole when [2,4) comes after it.
        if (!joined.empty() && s.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    }
    return joined;
}

TimeSpans within(const TimeSpans& a, const TimeSpans& b) {
    TimeSpans shared;
    auto other = b.begin();
    for (const TimeSpan& s : a) {
        // Because a is sorted, a span of b that ends at or before s starts cannot meet s or any
        // later span of a. The inner loop starts from this cursor without moving it, so a span of
        // b that also reaches the next span of a is seen again.
        while (other != b.end() && other->second <= s.first)
            ++other;
        for (auto o = other; o != b.end() && o->first < s.second; ++o)
            shared.emplace_back(std::max(s.first, o->first), std::min(s.second, o->second));
    }
    return shared;
}

TimeSpans without(const TimeSpans& a, const TimeSpans& b) {
    TimeSpans rest;
    auto other = b.begin();
    for (const TimeSpan& s : a) {
        while (other != b.end() && other->second <= s.first)
            ++other;
        long long from = s.first;
        for (auto o = other; o != b.end() && o->first < s.second; ++o) {
            // For example, s = [0,10) with b = [2,4), [6,8) gives the pieces [0,2), [4,6) and
            // [8,10).
            if (o->first > from)
                rest.emplace_back(from, o->first);
            from = std::max(from, o->second);
        }
        if (from < s.second)
            rest.emplace_back(from, s.second);
    }
    return rest;
}

long long lengthOf(const TimeSpans& spans) {
    long long total = 0;
    for (const auto& [from, to] : spans)
        total += to - from;
    return total;
}

TimeSpans walked(long long from, long long seconds, const TimeSpans& holes) {
    TimeSpans pieces;
    // Finds the first hole ending after from. This works only if the holes are united, so that
    // their ends rise along the list.
    auto hole = std::lower_bound(holes.begin(), holes.end(), from,
                                 [](const TimeSpan& h, long long at) { return h.second <= at; });
    while (seconds > 0) {
        if (hole != holes.end() && hole->first <= from) {
            if (hole->second == std::numeric_limits<long long>::max())
                break; // a pause never ended: nothing more was counted
            from = hole->second;
            ++hole;
            continue;
        }
        // For example, from = 0, seconds = 10 and a hole [3,5) give [0,3), then a jump to 5, then
        // [5,12).
        const long long room = hole == holes.end() ? seconds : std::min(seconds, hole->first - from);
        pieces.emplace_back(from, from + room);
        from += room;
        seconds -= room;
    }
    return pieces;
}

} // namespace qc
