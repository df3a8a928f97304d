#pragma once
// The bell settings as the settings window edits them, their defaults, and the one saving operation.
#include "bells/bell_keys.h"
#include "bells/bell_rule.h"
#include "chrome/program_folder.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace qc {

// Rows of the detailed lists, r = 0 … 15: starts of lessons 1 … 8, ends of lessons 1 … 7, the end
// of the day. Row r is stored under shangke(r + 1) for r < 8, else xiake(r + 1).
struct BellSettings {
    BellMode mode = BellMode::Simple; // Detailed or Simple
    BellKind kind = BellKind::Sound;
    std::array<std::string, 3> simple;                     // shangke, xiake, fang
    std::array<std::string, bellkeys::kDetailedRows> rows; // written to Bell.ini in detailed mode only
};

// Section and key of a detailed row.
std::string_view bellRowSection(int row);
std::string bellRowKey(int row);

// Defaults offered by the settings window. Sound kind: the program's own bell files, as text
// (soundPathText).
std::string defaultSoundPath(const ProgramFolder& folder, int row);
// The three simple values: sound paths or "现在开始上课 ！", "现在开始下课 ！",
// "今天的课程到此结束，明天见！".
std::array<std::string, 3> simpleDefaults(const ProgramFolder& folder, BellKind kind);
// Text of a row filled from the detailed "默认" box: "现在上第 3 节课啦！" …
std::string detailedBoxText(int row);
// Text stored for an unchecked row: "现在上第3节课" … "今天的课程学习完毕，明天见！".
std::string uncheckedRowText(int row);
// What an unchecked row stores in the given kind.
std::string uncheckedRowValue(const ProgramFolder& folder, BellKind kind, int row);

// Confirming: in detailed mode the sixteen Bell.ini keys (ShangKe first, in row order), then
// FangShi, shangke, xiake, fang and INFO of the Lesson section. Simple mode leaves Bell.ini alone.
// Returns the file that could not be written, after which nothing more is; nothing when all is stored.
[[nodiscard]] std::optional<std::filesystem::path> saveBellSettings(const ProgramFolder& folder,
                                                                    const BellSettings& settings);

} // namespace qc
