#pragma once
// Where the bells are stored: the Lesson section of ok.ini (mode, kind, the simple values) and
// Bell.ini (one value per lesson start and end). Each key and read default is spelled here once.
#include <string>
#include <string_view>

namespace qc::bellkeys {

inline constexpr std::string_view kLesson = "Lesson";
inline constexpr std::string_view kFangShi = "FangShi";
inline constexpr std::string_view kInfo = "INFO";
inline constexpr std::string_view kShangke = "shangke";
inline constexpr std::string_view kXiake = "xiake";
inline constexpr std::string_view kFang = "fang";

inline constexpr std::string_view kFangShiDefault = "0";
// INFO reads as "0" where the detailed values are looked up and as "无" where the simple ones are.
inline constexpr std::string_view kInfoDetailedDefault = "0";
inline constexpr std::string_view kSimpleDefault = "无";

// Bell.ini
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
    return std::string(kShangke) + std::to_string(lesson);
}
// "xiake9" … "xiake16" (the key number, not the lesson number).
inline std::string xiakeKey(int number) {
    return std::string(kXiake) + std::to_string(number);
}

} // namespace qc::bellkeys
