#pragma once
// Whether a described timer runs now, and how often: what a service tells the program's beat.

namespace qc {

struct TimerState {
    bool enabled = false;
    int intervalMs = 0;
    bool operator==(const TimerState&) const = default;
};

} // namespace qc
