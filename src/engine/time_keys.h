#pragma once
// The stored day: section Time of ok.ini (TimeS of the same section belongs to the time counter).
#include "settings/setting_key.h"

namespace qc::timekeys {

inline constexpr SettingKey kText1{"Time", "TEXT1", ""};    // lesson length, as typed
inline constexpr SettingKey kText2{"Time", "TEXT2", ""};    // break length, as typed
inline constexpr SettingKey kOption{"Time", "Option", "8"}; // lesson count, as typed
inline constexpr SettingKey kXiaKe{"Time", "XiaKe", ""};
inline constexpr SettingKey kOldTime{"Time", "Old Time", ""}; // start moment
inline constexpr SettingKey kPauseTime{"Time", "Pause_Time", "0"};
inline constexpr SettingKey kFirstSave{"Time", "FirstSave", "YES"};

} // namespace qc::timekeys
