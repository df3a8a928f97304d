#pragma once
// The one way to read the time: local date-time to the second and a monotonic millisecond count.
#include "settings/date_time.h"

#include <cstdint>

namespace qc {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // Milliseconds since an arbitrary start; wraps around after 2^32 like the system's tick count.
    virtual std::uint32_t milliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
    std::uint32_t milliseconds() const override;
};

} // namespace qc
