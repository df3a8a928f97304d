/*
 * Waits by polling the clock. Because the subtraction is unsigned, a start of 0xFFFFFFF0 and a
 * reading of 0x10 still give 32 ms passed.
 */
#include "chrome/delay.h"

namespace qc {

void DelayWithEvents(const Clock& clock, std::uint32_t ms,
                     const std::function<void(std::uint32_t left)>& processEvents) {
    const std::uint32_t start = clock.milliseconds();
    for (std::uint32_t passed = 0; passed < ms; passed = clock.milliseconds() - start)
        processEvents(ms - passed);
}

} // namespace qc
