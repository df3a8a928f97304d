#pragma once
// The countdown and the computer-time count in ok.ini.
#include "settings/setting_key.h"

namespace qc::countdownkeys {

// "0" reads as a moment long past: a countdown never set counts as ended.
inline constexpr SettingKey kStartDate{"DownTime", "StartDate", "0"};
inline constexpr SettingKey kEndDate{"DownTime", "EndDate", "0"};
// No unit: no countdown text.
inline constexpr WholeKey kListIndex{"DownTime", "ListIndex", 4};
inline constexpr SettingKey kShiJian{"DownTime", "ShiJian", "0"};
// "0" counting on, "1" off.
inline constexpr WholeKey kOptSave{"Option", "OptSave", 1};
// The same value, for the companion dll; it counts on while the key is missing.
inline constexpr SettingKey kOnOff{"ONOFF", "ONOFF", "0"};
// Minutes of computer use in this login session, kept current by dll.
inline constexpr SettingKey kTimeS{"Time", "TimeS", "0"};

} // namespace qc::countdownkeys
