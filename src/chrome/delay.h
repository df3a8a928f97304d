#pragma once
#include "settings/clock.h"

#include <cstdint>
#include <functional>

namespace qc {

// Runs processEvents, given the milliseconds still to wait, until `ms` or more milliseconds have
// passed on the clock. The elapsed time is taken modulo 2^32, so a counter passing its largest
// value neither ends nor lengthens the wait.
void DelayWithEvents(const Clock& clock, std::uint32_t ms,
                     const std::function<void(std::uint32_t left)>& processEvents);

} // namespace qc
