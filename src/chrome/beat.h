#pragma once
// What a window's timer drives in a subsystem: each tick calls beat(). The window owns the timer,
// with its name, interval and order; main hands it the receivers.
#include <optional>

namespace qc {

class Beat {
public:
    virtual ~Beat() = default;
    virtual void beat() = 0;
    // While the window rests in the tray its beats come about once a minute; a receiver with
    // something due sooner says in how many seconds it needs the next one.
    virtual std::optional<long long> secondsToNextBeat() const { return std::nullopt; }
};

} // namespace qc
