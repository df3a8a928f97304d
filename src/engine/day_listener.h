#pragma once
// Told of every turn of the day, for a record kept outside the engine (the study log). main.cpp
// wires it; the engine runs the same without one.
#include "engine/schedule.h"
#include "settings/date_time.h"

namespace qc {

// Closed: the program ends while the day runs or is paused; the day itself goes on.
enum class DayTurn { Started, Paused, Continued, Resumed, PhaseChanged, Stopped, Ended, Closed };

struct DayMoment {
    DateTime dayStart; // the stored start moment
    DateTime now;
    DayLengths lengths;
    long long elapsed = 0; // E: seconds since the start less the seconds paused
};

class DayListener {
public:
    virtual ~DayListener() = default;
    virtual void dayTurned(DayTurn turn, const DayMoment& moment) = 0;
};

} // namespace qc
