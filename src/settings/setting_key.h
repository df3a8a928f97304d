#pragma once
// One stored value: its section, its key name and the text a read falls back on when it is missing.
#include <string_view>

namespace qc {

struct SettingKey {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;
};

} // namespace qc
