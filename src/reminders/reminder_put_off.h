#pragma once
// The answers a reminder's desktop notification offers: put the reminder off, or only close it.
#include "chrome/program_folder.h"
#include "settings/clock.h"

#include <string_view>

namespace qc {

inline constexpr const char* kPutOffButton = "10 分钟后再提醒";
inline constexpr const char* kDismissButton = "知道了";
inline constexpr long long kPutOffSeconds = 10 * 60;

// Stores the prompt again as a new record, kPutOffSeconds after now; false when it could not be
// stored.
[[nodiscard]] bool putOffReminder(const ProgramFolder& folder, const Clock& clock, std::string_view prompt);

} // namespace qc
