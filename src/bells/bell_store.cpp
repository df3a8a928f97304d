/*
 * Maps the detailed rows onto Bell.ini sections and keys, builds the default sound paths and
 * texts, and writes a confirmed settings set to Bell.ini and ok.ini.
 */
#include "bells/bell_store.h"

#include "bells/sound_path.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace k = bellkeys;

namespace {

// "现在上第3节课", "现在下第 3 节课": the row's event and lesson, `gap` round the number.
std::string rowSentence(int row, const std::string& gap) {
    // For example, row 2 with a blank gap gives "现在上第 3 节课", and row 10 with no gap gives
    // "现在下第3节课".
    return (k::isStartRow(row) ? "现在上第" : "现在下第") + gap + std::to_string(k::rowLesson(row)) + gap +
           "节课";
}

} // namespace

std::string_view bellRowSection(int row) {
    return k::isStartRow(row) ? k::kShangKeSection : k::kXiaKeSection;
}

std::string bellRowKey(int row) {
    // Both use row + 1. Row 10 gives xiake11, the end of lesson 3, in line with kXiakeOffset.
    return k::isStartRow(row) ? k::shangkeKey(row + 1) : k::xiakeKey(row + 1);
}

std::string defaultSoundPath(const ProgramFolder& folder, int row) {
    // Rows 0 … 7 take shangke.wav, rows 8 … 14 xiake.wav, and row 15, the end of the day, the
    // end.wav.
    const char* name = k::isStartRow(row) ? "shangke.wav" : row < k::kDayEndRow ? "xiake.wav" : "the end.wav";
    return soundPathText(folder.file(name));
}

std::array<std::string, 3> simpleDefaults(const ProgramFolder& folder, BellKind kind) {
    if (kind == BellKind::Text)
        return {"现在开始上课 ！", "现在开始下课 ！", "今天的课程到此结束，明天见！"};
    // Rows 0, 8 and 15 give the shangke, xiake and fang sounds, in the order of the simple values.
    return {defaultSoundPath(folder, 0), defaultSoundPath(folder, k::kDetailedLessons),
            defaultSoundPath(folder, k::kDayEndRow)};
}

std::string detailedBoxText(int row) {
    if (row == k::kDayEndRow)
        return "今天的课程到此结束,明天见！";
    return rowSentence(row, " ") + "啦！";
}

std::string uncheckedRowText(int row) {
    if (row == k::kDayEndRow)
        return "今天的课程学习完毕，明天见！";
    return rowSentence(row, "");
}

std::string uncheckedRowValue(const ProgramFolder& folder, BellKind kind, int row) {
    return kind == BellKind::Sound ? defaultSoundPath(folder, row) : uncheckedRowText(row);
}

std::optional<std::filesystem::path> saveBellSettings(const ProgramFolder& folder,
                                                      const BellSettings& settings) {
    if (settings.mode == BellMode::Detailed) {
        std::vector<SettingChange> rows;
        for (int row = 0; row < k::kDetailedRows; ++row)
            rows.emplace_back(bellRowSection(row), bellRowKey(row), settings.rows[row]);
        // Bell.ini is written first; if it fails, its path is returned before ok.ini is touched,
        // so the stored mode stays as it was.
        if (!WriteSettings(folder.bellIni(), rows))
            return folder.bellIni();
    }
    // FangShi is "2" only for simple mode; any other mode, None included, is stored as "1". INFO
    // is "1" for sound, else "2".
    if (!WriteSettings(folder.okIni(), {{k::kFangShi, settings.mode == BellMode::Simple ? "2" : "1"},
                                        {k::kShangke, settings.simple[0]},
                                        {k::kXiake, settings.simple[1]},
                                        {k::kFang, settings.simple[2]},
                                        {k::kInfo, settings.kind == BellKind::Sound ? "1" : "2"}}))
        return folder.okIni();
    return std::nullopt;
}

} // namespace qc
