#pragma once
// The Voice section of ok.ini: the stored hour announcement. Each key and read default is spelled
// here once.
#include "settings/setting_key.h"

namespace qc::voicekeys {

// "1" when Tocka tells the time from logon, "2" when this program tells it while it runs.
inline constexpr SettingKey kRunWin{"Voice", "RunWin", "3"};
// "1" every full hour, "2" the ticked hours, "" off. Start-up reads it as "2" when missing, the
// window as off.
inline constexpr SettingKey kSaveVoice{"Voice", "SaveVoice", ""};
inline constexpr SettingKey kSaveVoiceAtStart{"Voice", "SaveVoice", "2"};
inline constexpr SettingKey kOption1{"Voice", "Option1", "2"};
inline constexpr SettingKey kOption2{"Voice", "Option2", "2"};
// The ticked hours, "8,20", and how many of them there are.
inline constexpr SettingKey kCheckVal{"Voice", "CheckVal", "0"};
inline constexpr SettingKey kCheckNum{"Voice", "CheckNum", "0"};
// 24 flags "0" or "1" for the boxes of hours 1 … 24.
inline constexpr SettingKey kAllSaveCheck{"Voice", "AllSaveCheck", ""};

} // namespace qc::voicekeys
