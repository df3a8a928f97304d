/*
 * Converts between local date-times and epoch seconds through the C library's time-zone rules, and
 * reads the system's wall clock and monotonic clock.
 */
#include "settings/clock.h"

#include <chrono>
#include <ctime>

namespace qc {

long long epochOfLocal(const DateTime& t) {
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    // -1 lets the library decide whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

DateTime localOfEpoch(long long seconds) {
    const std::time_t t = seconds;
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

DateTime SystemClock::now() const {
    return localOfEpoch(std::time(nullptr));
}

long long SystemClock::epochSeconds() const {
    return std::time(nullptr);
}

std::uint32_t SystemClock::milliseconds() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Truncated to 32 bits, so it wraps; a difference taken in unsigned arithmetic, as FolderLock
    // does, stays right across the wrap.
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace qc
