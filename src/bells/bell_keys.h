#pragma once
// Where the bells are stored: the Lesson section of ok.ini (mode, kind, the simple values) and
// Bell.ini (one value per lesson start and end). Each key and read default is spelled here once.
#include "settings/setting_key.h"

#include <string>
#include <string_view>

namespace qc::bellkeys {

// Never written (a fresh data folder), it reads as a line break, which no stored value holds.
inline constexpr SettingKey kFangShi{"Lesson", "FangShi", "\n"};
// Read as a number: a missing INFO is no kind in either mode.
inline constexpr SettingKey kInfo{"Lesson", "INFO", "0"};
inline constexpr SettingKey kShangke{"Lesson", "shangke", "无"};
inline constexpr SettingKey kXiake{"Lesson", "xiake", "无"};
inline constexpr SettingKey kFang{"Lesson", "fang", "无"};
// "隐藏时也打铃" in the tray menu: "1" keeps the day ticking, and ringing, while the window is hidden.
inline constexpr SettingKey kRingWhileHidden{"Lesson", "HiddenRing", "0"};

// Bell.ini: one value per detailed row, under a key numbered as below; a missing one reads as this.
inline constexpr std::string_view kShangKeSection = "ShangKe";
inline constexpr std::string_view kXiaKeSection = "XiaKe";
inline constexpr std::string_view kBellDefault = "0";

inline constexpr int kDetailedLessons = 8;
inline constexpr int kDetailedRows = 16;
// Rows of the detailed lists, 0 … 15: the starts of lessons 1 … 8, then their ends; the last end is
// also the end of the day.
inline constexpr int kDayEndRow = kDetailedRows - 1;
inline constexpr bool isStartRow(int row) {
    return row < kDetailedLessons;
}
// The lesson a row belongs to.
inline constexpr int rowLesson(int row) {
    return isStartRow(row) ? row + 1 : row + 1 - kDetailedLessons;
}
// The end of lesson n is key xiake(n + 8); xiake16 is both the end of lesson 8 and of the day.
inline constexpr int kXiakeOffset = 8;

// "shangke1" … "shangke8".
inline std::string shangkeKey(int lesson) {
    return std::string(kShangke.name) + std::to_string(lesson);
}
// "xiake9" … "xiake16" (the key number, not the lesson number).
inline std::string xiakeKey(int number) {
    return std::string(kXiake.name) + std::to_string(number);
}

} // namespace qc::bellkeys
