#pragma once
// One stored value: its section, its key name and what a read falls back on when it is missing.
#include <string_view>

namespace qc {

// A value read as text.
struct SettingKey {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;
};

// A value read as a number: a present value by the rule of settings/number.h ("45分" is 45, "无"
// is 0), a missing one as the fallback. A whole number rounds half to even.
template <class Number> struct NumberKey {
    std::string_view section;
    std::string_view name;
    Number fallback;
};
using WholeKey = NumberKey<long long>;

} // namespace qc
