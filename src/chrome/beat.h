#pragma once
// What a row of the program's beat drives in a subsystem: each tick calls beat(). The beat's table
// holds the row, with its name, interval and order; main hands it the receivers.
#include <optional>

namespace qc {

class Beat {
public:
    virtual ~Beat() = default;
    virtual void beat() = 0;
    // While the window rests in the tray its beats come about once a minute; a receiver with
    // something due sooner says in how many seconds it needs the next one (0: now), looking at its
    // store again if that changed since its last beat.
    virtual std::optional<long long> secondsToNextBeat() { return std::nullopt; }
};

} // namespace qc
