#pragma once
// The program's name as the titles of its notices spell it, and the notice of a settings file that
// could not be stored.
#include <filesystem>
#include <string>

namespace qc {

inline constexpr const char* kNoticeTitle = "晴 窗 书 院";

inline std::string cannotSaveMessage(const std::filesystem::path& file) {
    return "无法保存设置文件：" + file.string();
}

} // namespace qc
