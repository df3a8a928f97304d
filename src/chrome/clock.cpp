/*
 * Reads the wall clock as a local date-time to the second, and the steady clock as a millisecond
 * count that wraps around.
 */
#include "chrome/clock.h"

#include <chrono>
#include <ctime>

namespace qc {

DateTime SystemClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // localtime_r counts years from 1900 and months from 0, so both are shifted to calendar
    // numbers.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::uint32_t SystemClock::milliseconds() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps only the low 32 bits, so the count wraps past 2^32.
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace qc
