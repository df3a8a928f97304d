#pragma once
// Spans of wall-clock time in epoch seconds, [from, to): the lessons' real moments, and the time they
// lose to pauses, sleep and the user's absence.
#include <utility>
#include <vector>

namespace qc {

using TimeSpan = std::pair<long long, long long>;
using TimeSpans = std::vector<TimeSpan>;

// Sorted, without empty spans, touching ones joined.
TimeSpans united(TimeSpans spans);
// What of `a` lies outside `b`; both united.
TimeSpans without(const TimeSpans& a, const TimeSpans& b);
// What of `a` lies inside `b`; both united.
TimeSpans within(const TimeSpans& a, const TimeSpans& b);
long long lengthOf(const TimeSpans& spans);
// The pieces from `from` on that hold `seconds` outside the `holes` (united).
TimeSpans walked(long long from, long long seconds, const TimeSpans& holes);

} // namespace qc
