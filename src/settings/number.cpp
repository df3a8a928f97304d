/*
 * Parses settings text as a decimal number by a fixed prefix rule and rounds it half to even for
 * whole-number settings.
 */
#include "settings/number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qc {

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    // Only spaces and tabs are skipped; any other leading character ends the number at once.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    // A sign or point without any digit, such as "-.", reads as 0.
    if (!digits)
        return 0;
    std::string_view number = text.substr(start, i - start);
    bool negative = number.front() == '-';
    // The sign is stripped and applied afterwards, since from_chars takes no leading '+'.
    if (number.front() == '+' || negative)
        number.remove_prefix(1);
    double value = 0;
    // On a range error from_chars leaves value unchanged, so such text reads as 0.
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

long long roundHalfEven(double value) {
    if (!std::isfinite(value))
        return 0;
    // The maximum rounds up to 2^63 as a double, so values at or past either end clamp instead of
    // overflowing the cast.
    constexpr double limit = static_cast<double>(std::numeric_limits<long long>::max());
    if (value >= limit)
        return std::numeric_limits<long long>::max();
    if (value <= -limit)
        return std::numeric_limits<long long>::min();
    // The half-to-even result holds only while the floating-point rounding mode is the default
    // one.
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode: half to even
}

long long wholeNumber(std::string_view text) {
    return roundHalfEven(leadingNumber(text));
}

} // namespace qc
