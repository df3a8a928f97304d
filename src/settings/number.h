#pragma once
// The rule by which every numeric setting is read.
#include <string_view>

namespace qc {

// Leading blanks, an optional sign, digits and at most one decimal point with further digits;
// reading stops at the first other character. "无", "" and "abc" read as 0, "45分" as 45.
double leadingNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long long roundHalfEven(double value);

// leadingNumber, then rounded: a setting used as a whole number.
long long wholeNumber(std::string_view text);

} // namespace qc
