/*
 * Checks saveBellSettings and the row helpers against the INI files written into a temporary
 * program folder. detailedText gives each field its own value, r0 to r15 for the rows, so every
 * stored value shows which field it came from. A save writes ok.ini's Lesson section, and in
 * detailed mode writes Bell.ini's ShangKe and XiaKe sections before it. A file that cannot be
 * written is named in the returned message and stops the save. The failure cases go through
 * BellSettingsEditor::confirm.
 */
#include "bells/bell_settings_editor.h"
#include "bells/bell_store.h"
#include "settings/ini_file.h"
#include "support/file_replacements.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

BellSettings detailedText() {
    BellSettings s;
    s.mode = BellMode::Detailed;
    s.kind = BellKind::Text;
    s.simple = {"s", "x", "f"};
    for (int r = 0; r < bellkeys::kDetailedRows; ++r)
        s.rows[r] = "r" + std::to_string(r);
    return s;
}

TEST(BellStore, DetailedSaveWritesBellIniThenLessonInOrderEachInOneWrite) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    test::FileReplacements replaced(dir.path());
    EXPECT_EQ(saveBellSettings(folder, detailedText()), std::nullopt);
    // One replacement per file means all of a file's keys go in a single write rather than one
    // write per key.
    EXPECT_EQ(replaced.byName(), (std::map<std::string, int>{{"Bell.ini", 1}, {"ok.ini", 1}}));

    // Key numbers run 1 to 16 across both sections while values run r0 to r15, so xiake9 holds r8:
    // the key number is the row index plus one, and every line ends in CRLF.
    std::string bell = "[ShangKe]\r\n";
    for (int n = 1; n <= 8; ++n)
        bell += "shangke" + std::to_string(n) + "=r" + std::to_string(n - 1) + "\r\n";
    bell += "[XiaKe]\r\n";
    for (int n = 9; n <= 16; ++n)
        bell += "xiake" + std::to_string(n) + "=r" + std::to_string(n - 1) + "\r\n";
    EXPECT_EQ(test::readBytes(folder.bellIni()), bell);
    // FangShi=1 marks detailed mode and INFO=2 the text kind; the simple sound save below gives
    // the other values, 2 and 1.
    EXPECT_EQ(test::readBytes(folder.okIni()),
              "[Lesson]\r\nFangShi=1\r\nshangke=s\r\nxiake=x\r\nfang=f\r\nINFO=2\r\n");
}

TEST(BellStore, SimpleSaveLeavesBellIniAlone) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    // Bell.ini already holds a row, and a simple save must leave its bytes exactly as they were.
    test::writeBytes(folder.bellIni(), "[ShangKe]\r\nshangke1=old\r\n");
    BellSettings s = detailedText();
    s.mode = BellMode::Simple;
    s.kind = BellKind::Sound;
    EXPECT_EQ(saveBellSettings(folder, s), std::nullopt);
    EXPECT_EQ(test::readBytes(folder.bellIni()), "[ShangKe]\r\nshangke1=old\r\n");
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "FangShi", ""), "2");
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "INFO", ""), "1");
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "fang", ""), "f");
}

TEST(BellStore, ADetailedSaveStoresEveryRowAndTheSimpleValues) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    BellSettings saved = detailedText();
    saved.rows[3] = "现在上第 4 节课啦！";
    saved.simple[2] = "今天的课程到此结束，明天见！";
    EXPECT_EQ(saveBellSettings(folder, saved), std::nullopt);
    // The "?" default makes a missing key fail rather than match an empty value.
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(ReadSetting(folder.bellIni(), bellRowSection(row), bellRowKey(row), "?"), saved.rows[row])
            << row;
    const char* simpleKeys[] = {"shangke", "xiake", "fang"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", simpleKeys[i], "?"), saved.simple[i])
            << simpleKeys[i];
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "FangShi", "?"), "1");
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "INFO", "?"), "2");
}

TEST(BellStore, DefaultTextsOfEachRow) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    struct Row {
        int row;
        const char* sound;
        const char* box;
        const char* unchecked;
    };
    // Rows 0 to 7 default to shangke.wav and rows 8 to 14 to xiake.wav, with the lesson number
    // starting again in the second half (row 14 is lesson 7); row 15 has its own sound and texts.
    // For Text an unchecked row's value is its unchecked text, for Sound its default sound path.
    const Row rows[] = {
        {0, "shangke.wav", "现在上第 1 节课啦！", "现在上第1节课"},
        {7, "shangke.wav", "现在上第 8 节课啦！", "现在上第8节课"},
        {8, "xiake.wav", "现在下第 1 节课啦！", "现在下第1节课"},
        {14, "xiake.wav", "现在下第 7 节课啦！", "现在下第7节课"},
        {15, "the end.wav", "今天的课程到此结束,明天见！", "今天的课程学习完毕，明天见！"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(defaultSoundPath(folder, r.row), (dir / r.sound).string()) << r.row;
        EXPECT_EQ(detailedBoxText(r.row), r.box) << r.row;
        EXPECT_EQ(uncheckedRowText(r.row), r.unchecked) << r.row;
        EXPECT_EQ(uncheckedRowValue(folder, BellKind::Text, r.row), r.unchecked) << r.row;
        EXPECT_EQ(uncheckedRowValue(folder, BellKind::Sound, r.row), (dir / r.sound).string()) << r.row;
    }
    // Keys are numbered row plus one in both sections, so row 8 is xiake9, and the section changes
    // between rows 7 and 8.
    EXPECT_EQ(bellRowKey(0), "shangke1");
    EXPECT_EQ(bellRowKey(8), "xiake9");
    EXPECT_EQ(bellRowKey(15), "xiake16");
    EXPECT_EQ(bellRowSection(7), "ShangKe");
    EXPECT_EQ(bellRowSection(8), "XiaKe");
    const std::array<std::string, 3> texts = {"现在开始上课 ！", "现在开始下课 ！",
                                              "今天的课程到此结束，明天见！"};
    EXPECT_EQ(simpleDefaults(folder, BellKind::Text), texts);
}

// A file that cannot be written (a folder in its place) is named, and nothing after it is written:
// Bell.ini's rows never go without the mode that reads them.
TEST(BellStore, ASaveThatCannotBeStoredNamesTheFileAndStopsThere) {
    struct Case {
        const char* name;
        BellMode mode;
        bool bellIniBlocked;
        const char* fangShiAfter; // what ok.ini holds afterwards
    };
    for (const Case& c : {Case{"simple, ok.ini blocked", BellMode::Simple, false, "(blocked)"},
                          Case{"detailed, ok.ini blocked", BellMode::Detailed, false, "(blocked)"},
                          Case{"detailed, Bell.ini blocked", BellMode::Detailed, true, "2"}}) {
        test::TempFolder dir;
        ProgramFolder folder(dir.path());
        // A directory is created where the file would go, so writing it fails.
        const std::filesystem::path blocked = c.bellIniBlocked ? folder.bellIni() : folder.okIni();
        if (c.bellIniBlocked) {
            // ok.ini is seeded with FangShi=2; finding it unchanged afterwards shows that ok.ini
            // was not written once Bell.ini failed.
            EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", "2"));
        }
        std::filesystem::create_directory(blocked);
        BellSettingsEditor editor(folder);
        editor.chooseMode(c.mode);
        EXPECT_EQ(editor.confirm(), "无法保存设置文件：" + blocked.string()) << c.name;
        EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "FangShi", "(blocked)"), c.fangShiAfter) << c.name;
    }
}

} // namespace
} // namespace qc
