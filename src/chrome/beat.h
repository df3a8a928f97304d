#pragma once
// What a window's timer drives in a subsystem: each tick calls beat(). The window owns the timer,
// with its name, interval and order; main hands it the receivers.
namespace qc {

class Beat {
public:
    virtual ~Beat() = default;
    virtual void beat() = 0;
};

} // namespace qc
