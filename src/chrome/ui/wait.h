#pragma once
#include "settings/clock.h"

#include <cstdint>

namespace qc {

// DelayWithEvents for the windows: window and timer events keep running during the wait.
void DelayWithEvents(const Clock& clock, std::uint32_t ms);

} // namespace qc
