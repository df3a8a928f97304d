#pragma once
// Date-time values as ok.ini and Calendar.dat hold them: written "2003-5-6 8:30:00", read leniently.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const DateTime&) const = default;
};

// True when February of the year has a 29th.
bool IsLeapYear(int year);
// Days of the date's month.
int TotalInMonth(const DateTime& date);
bool isValidDate(int year, int month, int day);

// Days since 1899-12-30 (that day is 0), and back.
long long dayNumber(int year, int month, int day);
DateTime fromDayNumber(long long days);

// Seconds since 1899-12-30 0:00:00, and back; the difference of two moments is a subtraction.
long long toSeconds(const DateTime& t);
DateTime fromSeconds(long long seconds);

DateTime addSeconds(const DateTime& t, long long seconds);
DateTime addDays(const DateTime& t, long long days);
DateTime dateOnly(const DateTime& t);

// 1 Monday ... 7 Sunday.
int weekdayNumber(const DateTime& t);

// "2003-5-6 8:30:00": no leading zeros in year, month, day and hour.
std::string formatDateTime(const DateTime& t);
// "2003-5-6 0:0:0": no leading zeros anywhere (the countdown keys).
std::string formatDateTimeShort(const DateTime& t);
// "2003-5-6".
std::string formatDate(const DateTime& t);
// "8:30:00".
std::string formatTime(const DateTime& t);
// "2026-03-07" and "08:05:00": the fixed-width forms of stored logs and exports.
std::string isoDate(const DateTime& t);
std::string isoTime(const DateTime& t);
// "2026-03-07 08:05:00": the same width at every moment of the year.
std::string isoMoment(const DateTime& t);

// Accepts "Y-M-D" or "Y/M/D" with a year of one to four digits (1 to 9999, taken as written, as the
// writer leaves it) and one- or two-digit month and day, optionally followed by blanks
// and "H:M" or "H:M:S"; a time alone (on 1899-12-30); and "0" (1899-12-30 0:00:00, long past).
// Blanks around the text are ignored. Anything else is not a date-time: nullopt.
std::optional<DateTime> parseDateTime(std::string_view text);

} // namespace qc
