/*
 * Converts calendar dates to and from a count of days since 1899-12-30 and seconds since its
 * midnight, formats them in padded or unpadded text, and parses the lenient forms of the settings
 * files. Date arithmetic runs through these counts: addDays and addSeconds go to seconds, add and
 * come back, so month and year ends roll over without special cases. Parsing splits the text on
 * its separators and checks each part's digits and range before anything is stored in the result.
 */
#include "settings/date_time.h"
#include "settings/blanks.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace qc {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TotalInMonth(const DateTime& date) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1–12 has 0 days, so isValidDate rejects it through day >= 1.
    if (date.month < 1 || date.month > 12)
        return 0;
    return date.month == 2 && IsLeapYear(date.year) ? 29 : days[date.month - 1];
}

bool isValidDate(int year, int month, int day) {
    // The year is limited to 1–9999, the four digits parseDate allows.
    return year >= 1 && year <= 9999 && day >= 1 && day <= TotalInMonth(DateTime{year, month, 1});
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March so February's leap day falls at a year's end; January and February
    // belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

DateTime civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime t;
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = t.minute = t.second = 0;
    return t;
}

// 1899-12-30 as days since 1970, so dayNumber(1899, 12, 30) is 0 and dayNumber(1900, 1, 1) is 2.
const long long kEpoch = daysFromCivil(1899, 12, 30);

long long floorDiv(long long a, long long b) {
    // Rounds toward minus infinity where / truncates: floorDiv(-1, 86400) is -1, so
    // fromSeconds(-1) is 1899-12-29 23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

long long dayNumber(int year, int month, int day) {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
}

DateTime fromDayNumber(long long days) {
    return civilFromDays(days + kEpoch);
}

long long toSeconds(const DateTime& t) {
    return dayNumber(t.year, t.month, t.day) * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime fromSeconds(long long seconds) {
    long long days = floorDiv(seconds, 86400);
    // rest is always 0 to 86399, so the hour, minute and second below are in range even before
    // 1899-12-30.
    long long rest = seconds - days * 86400;
    DateTime t = fromDayNumber(days);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DateTime addSeconds(const DateTime& t, long long seconds) {
    return fromSeconds(toSeconds(t) + seconds);
}

DateTime addDays(const DateTime& t, long long days) {
    return addSeconds(t, days * 86400);
}

DateTime dateOnly(const DateTime& t) {
    return DateTime{t.year, t.month, t.day, 0, 0, 0};
}

int weekdayNumber(const DateTime& t) {
    // 1899-12-30 was a Saturday (6).
    long long n = dayNumber(t.year, t.month, t.day);
    // Day 0 gives (0+5)%7+1 = 6, Saturday; 1900-01-01, day 2, gives 1, Monday. The extra +7 keeps
    // days before 1899-12-30 from going negative.
    return static_cast<int>(((n + 5) % 7 + 7) % 7) + 1;
}

std::string formatDate(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d-%d-%d", t.year, t.month, t.day);
    return buffer;
}

std::string formatTime(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", t.hour, t.minute, t.second);
    return buffer;
}

std::string isoDate(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buffer;
}

std::string isoTime(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buffer;
}

std::string isoMoment(const DateTime& t) {
    return isoDate(t) + " " + isoTime(t);
}

std::string formatDateTime(const DateTime& t) {
    return formatDate(t) + " " + formatTime(t);
}

std::string formatDateTimeShort(const DateTime& t) {
    char buffer[32];
    // Example: 2003-5-6 at midnight gives "2003-5-6 0:0:0".
    std::snprintf(buffer, sizeof buffer, " %d:%d:%d", t.hour, t.minute, t.second);
    return formatDate(t) + buffer;
}

namespace {

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    // Each separator ends one part and the rest after the last is the final part, so "a--b" yields
    // an empty middle part, which number rejects.
    for (std::size_t end; (end = text.find(sep)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// A part of one to maxDigits decimal digits (no sign), or -1.
int number(std::string_view part, std::size_t maxDigits) {
    // Digits only and at most four of them, so from_chars can neither fail nor overflow int.
    if (part.empty() || part.size() > maxDigits ||
        part.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

bool parseDate(std::string_view text, DateTime& t) {
    // One separator kind per date: '/' wins when present, so "2003/5-6" splits into two parts and
    // fails.
    std::vector<std::string_view> parts = split(text, text.find('/') != std::string_view::npos ? '/' : '-');
    if (parts.size() != 3)
        return false;
    int year = number(parts[0], 4), month = number(parts[1], 2), day = number(parts[2], 2);
    if (!isValidDate(year, month, day))
        return false;
    t.year = year;
    t.month = month;
    t.day = day;
    return true;
}

bool parseTime(std::string_view text, DateTime& t) {
    std::vector<std::string_view> parts = split(text, ':');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int hour = number(parts[0], 2), minute = number(parts[1], 2);
    // Seconds may be left out and then count as 0.
    int second = parts.size() == 3 ? number(parts[2], 2) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return true;
}

} // namespace

std::optional<DateTime> parseDateTime(std::string_view text) {
    text = trimBlanks(text);
    DateTime t;
    // The default DateTime is 1899-12-30 0:00:00.
    if (text == "0")
        return t;
    // A time alone has a colon and no date separator; t keeps its 1899-12-30 date.
    if (text.find(':') != std::string_view::npos && text.find_first_of("-/") == std::string_view::npos)
        return parseTime(text, t) ? std::optional(t) : std::nullopt;
    std::size_t blank = text.find_first_of(" \t");
    // The date is the text up to the first blank or tab; with none it is the whole text and the
    // time stays 0:00:00.
    if (!parseDate(text.substr(0, blank), t))
        return std::nullopt;
    if (blank == std::string_view::npos)
        return t;
    // Trimmed, so several blanks between date and time are accepted.
    if (!parseTime(trimBlanks(text.substr(blank)), t))
        return std::nullopt;
    return t;
}

} // namespace qc
