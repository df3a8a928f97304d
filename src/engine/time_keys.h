#pragma once
// The stored day: section Time of ok.ini (TimeS of the same section belongs to the time counter).
#include <string_view>

namespace qc::timekeys {

inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kText1 = "TEXT1";   // lesson length, as typed
inline constexpr std::string_view kText2 = "TEXT2";   // break length, as typed
inline constexpr std::string_view kOption = "Option"; // lesson count, as typed
inline constexpr std::string_view kXiaKe = "XiaKe";
inline constexpr std::string_view kOldTime = "Old Time"; // start moment
inline constexpr std::string_view kPauseTime = "Pause_Time";
inline constexpr std::string_view kFirstSave = "FirstSave";

inline constexpr std::string_view kText1Default = "";
inline constexpr std::string_view kText2Default = "";
inline constexpr std::string_view kOptionDefault = "8";
inline constexpr std::string_view kOldTimeDefault = "";
inline constexpr std::string_view kPauseTimeDefault = "0";
inline constexpr std::string_view kFirstSaveDefault = "YES";

} // namespace qc::timekeys
