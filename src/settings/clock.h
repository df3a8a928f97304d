#pragma once
// The one way to read the time: local date-time to the second, the absolute moment (seconds since
// 1970 UTC, which a daylight-saving change does not move) and a monotonic millisecond count.
#include "settings/date_time.h"

#include <cstdint>

namespace qc {

// A local date-time as the absolute moment it names under the time-zone rules of its date; a time
// that a change skips or repeats is taken as the zone's library takes it.
long long epochOfLocal(const DateTime& t);
DateTime localOfEpoch(long long seconds);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    virtual long long epochSeconds() const { return epochOfLocal(now()); }
    // Milliseconds since an arbitrary start; wraps around after 2^32 like the system's tick count.
    virtual std::uint32_t milliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
    long long epochSeconds() const override;
    std::uint32_t milliseconds() const override;
};

} // namespace qc
