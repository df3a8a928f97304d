#pragma once
// The program's name as the titles of its notices spell it.
namespace qc {

inline constexpr const char* kNoticeTitle = "晴 窗 书 院";

} // namespace qc
