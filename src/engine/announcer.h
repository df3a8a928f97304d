#pragma once
// What the day announces at a phase change. The bells answer it; main.cpp wires the two, so the
// engine knows nothing of how a bell is stored or rung.
#include <string>

namespace qc {

// The engine's state when it rings: lesson number from 1, the break flag (lesson n is over) and
// the day-over flag. The engine sets both flags before it announces the end of the day.
struct BellMoment {
    int lesson = 1;
    bool breakFlag = false;
    bool dayOver = false;
};

// The status line of a bell's moment ("现在下第 2 节课！"), for a bell told in words where its sound
// is not heard.
std::string momentStatus(const BellMoment& moment);

class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const BellMoment& moment) = 0;
};

} // namespace qc
