#include "chrome/delay.h"

namespace qc {

void DelayWithEvents(const Clock& clock, std::uint32_t ms, const std::function<void()>& processEvents) {
    const std::uint32_t start = clock.milliseconds();
    while (static_cast<std::uint32_t>(clock.milliseconds() - start) < ms)
        processEvents();
}

} // namespace qc
