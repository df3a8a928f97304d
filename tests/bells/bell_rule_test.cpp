/*
 * Checks how BellAnnouncer turns a bell moment into one played sound or one shown notice. It reads
 * the mode FangShi and INFO from ok.ini's [Lesson] and the per-lesson rows from Bell.ini. Each
 * table case builds a fresh folder, writes only the values it names, and compares the player's and
 * notifier's recordings with the expected lists. The other tests cover rereading every value, the
 * mode included, at each bell. They also cover how readBellMode parses FangShi, the extra words
 * sent for a played bell, and the stored ring-while-hidden flag.
 */
#include "bells/bell_rule.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace qc {
namespace {

using Values = std::map<std::string, std::string>; // "Section/key" -> value, "@file" names a sound file

// The mode of a folder in which no bell settings were ever confirmed.
constexpr int kNeverStored = -1;

// moment is the lesson number, whether it ends, and whether the day ends. played holds file names
// relative to the folder. shown holds notice messages, each expected with the same title.
struct BellCase {
    const char* name;
    Values lesson; // ok.ini [Lesson]
    Values bell;   // Bell.ini, "ShangKe/shangke3" …
    int mode;      // FangShi

    BellMoment moment;
    std::vector<std::string> played; // file names inside the folder
    std::vector<std::string> shown;
};

// Detailed end rows are numbered lesson plus 8. Lesson 3's end uses xiake11, and a day of 8 ends
// on xiake16, as a day of 6 ends on xiake14.
const Values kSoundRows = {
    {"ShangKe/shangke3", "@s3.wav"}, {"XiaKe/xiake11", "@x11.wav"}, {"XiaKe/xiake16", "@x16.wav"}};
const Values kTextRows = {{"ShangKe/shangke1", "上一"}, {"XiaKe/xiake14", "下六"}, {"XiaKe/xiake16", "放学"}};
// Simple mode keeps one value per kind: shangke for starts, xiake for ends and fang for the day's
// end. INFO 1 plays them as sounds, INFO 2 shows them as text, and INFO 0 gives nothing.
const Values kSimpleText = {{"INFO", "2"}, {"shangke", "上"}, {"xiake", "下"}, {"fang", "放"}};
const Values kSimpleSound = {
    {"INFO", "1"}, {"shangke", "@s.wav"}, {"xiake", "@x.wav"}, {"fang", "@gone.wav"}};
// The notice expected whenever a sound bell finds no playable file, whether its row is missing or
// its file is gone.
const char* kError = "“铃声设定”中声音设定错误。";

TEST(BellRule, OneAnnouncementPerMoment) {
    // Detailed text shows the literal "0" for a missing row, while detailed sound shows kError.
    // Mode 0 gives nothing even with values stored. A never-stored mode plays the folder's own
    // three sounds.
    const BellCase cases[] = {
        {"detailed sound: lesson 3 starts",
         {{"INFO", "1"}},
         kSoundRows,
         1,
         {3, false, false},
         {"s3.wav"},
         {}},
        {"detailed sound: lesson 3 ends", {{"INFO", "1"}}, kSoundRows, 1, {3, true, false}, {"x11.wav"}, {}},
        {"detailed sound: the day of 8 ends",
         {{"INFO", "1"}},
         kSoundRows,
         1,
         {8, true, true},
         {"x16.wav"},
         {}},
        {"detailed text: lesson 1 starts", {{"INFO", "2"}}, kTextRows, 1, {1, false, false}, {}, {"上一"}},
        {"detailed text: the day of 6 ends on xiake14",
         {{"INFO", "2"}},
         kTextRows,
         1,
         {6, true, true},
         {},
         {"下六"}},
        {"detailed, INFO removed: shown as text", {}, kTextRows, 1, {1, false, false}, {}, {"上一"}},
        {"detailed text: lesson 9 finds no key", {{"INFO", "2"}}, kTextRows, 1, {9, false, false}, {}, {"0"}},
        {"detailed sound: lesson 9 cannot play",
         {{"INFO", "1"}},
         kSoundRows,
         1,
         {9, false, false},
         {},
         {kError}},
        {"detailed sound: missing row", {{"INFO", "1"}}, kSoundRows, 1, {2, false, false}, {}, {kError}},
        {"simple text: lesson start", kSimpleText, kTextRows, 2, {5, false, false}, {}, {"上"}},
        {"simple text: lesson end", kSimpleText, kTextRows, 2, {5, true, false}, {}, {"下"}},
        {"simple text: day end shows only fang", kSimpleText, kTextRows, 2, {8, true, true}, {}, {"放"}},
        {"simple sound: lesson end", kSimpleSound, {}, 2, {2, true, false}, {"x.wav"}, {}},
        {"simple sound: deleted file", kSimpleSound, {}, 2, {8, true, true}, {}, {kError}},
        {"simple, INFO removed: nothing", {{"shangke", "上"}}, {}, 2, {1, false, false}, {}, {}},
        {"simple, INFO 0: nothing", {{"INFO", "0"}, {"shangke", "上"}}, {}, 2, {1, false, false}, {}, {}},
        {"simple, nothing stored: nothing", {}, {}, 2, {1, false, false}, {}, {}},
        {"no bell mode: nothing", kSimpleText, kTextRows, 0, {1, false, false}, {}, {}},
        // A fresh data folder rings what the bell window shows at first: simple, sound, defaults.
        {"nothing stored: lesson start", {}, {}, kNeverStored, {1, false, false}, {"shangke.wav"}, {}},
        {"nothing stored: lesson end", {}, {}, kNeverStored, {3, true, false}, {"xiake.wav"}, {}},
        {"nothing stored: day end", {}, {}, kNeverStored, {8, true, true}, {"the end.wav"}, {}},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        ProgramFolder folder(dir.path());
        // Every folder gets the three program sounds, so the never-stored cases can find them. The
        // other cases never play them because they name their own files.
        for (const char* sound : {"shangke.wav", "xiake.wav", "the end.wav"}) // the program's own
            test::writeBytes(dir / sound, "RIFF");
        // For kNeverStored, FangShi is left absent and -1 is never written.
        if (c.mode != kNeverStored) {
            EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", std::to_string(c.mode)));
        }
        // A value starting with @ becomes the full path of a file created in the folder. @gone.wav
        // is never created, so its path points at nothing. Any other value is stored as text.
        auto valueOf = [&](const std::string& v) {
            if (v.empty() || v[0] != '@')
                return v;
            const auto path = dir / v.substr(1);
            if (v != "@gone.wav")
                test::writeBytes(path, "RIFF");
            return path.string();
        };
        for (const auto& [key, value] : c.lesson)
            EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", key, valueOf(value)));
        for (const auto& [key, value] : c.bell) {
            // Bell keys are split at the slash into the section and the key.
            auto slash = key.find('/');
            EXPECT_TRUE(
                WriteSetting(folder.bellIni(), key.substr(0, slash), key.substr(slash + 1), valueOf(value)));
        }
        test::RecordingPlayer player;
        test::RecordingNotifier notifier;
        BellAnnouncer(folder, player, notifier).announce(c.moment);

        std::vector<std::string> played;
        for (const auto& p : c.played)
            played.push_back((dir / p).string());
        EXPECT_EQ(player.played, played) << c.name;
        std::vector<test::Notice> shown;
        for (const auto& s : c.shown)
            shown.push_back({s, "晴 窗 书 院"});
        EXPECT_EQ(notifier.notices, shown) << c.name;
    }
}

// One announcer sees each change written between bells. The shangke text changes from 一 to 二, then
// INFO 1 makes that text be tried as a sound file, which fails.
TEST(BellRule, ReadsEveryValueAfreshAtEachBell) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    test::RecordingPlayer player;
    test::RecordingNotifier notifier;
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", "2"));
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "INFO", "2"));
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "shangke", "一"));
    BellAnnouncer bells(folder, player, notifier);
    bells.announce({1, false, false});
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "shangke", "二"));
    bells.announce({2, false, false});
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "INFO", "1"));
    bells.announce({3, false, false});
    ASSERT_EQ(notifier.notices.size(), 3u);
    EXPECT_EQ(notifier.notices[0].message, "一");
    EXPECT_EQ(notifier.notices[1].message, "二");
    EXPECT_EQ(notifier.notices[2].message, kError); // "二" is no sound file
}

// A confirmed mode rings from the next bell, as the kind and the values do; a stored 0 is no bells.
TEST(BellRule, ReadsTheModeAfreshAtEachBell) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    test::RecordingPlayer player;
    test::RecordingNotifier notifier;
    BellAnnouncer bells(folder, player, notifier);
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "INFO", "2"));
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "shangke", "简单"));
    EXPECT_TRUE(WriteSetting(folder.bellIni(), "ShangKe", "shangke1", "详细"));
    // Modes 2, 1, 0 and 2 show simple text, detailed text, nothing and simple text again. That is
    // three notices and no sound, because INFO is 2 throughout.
    for (const char* mode : {"2", "1", "0", "2"}) {
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", mode));
        bells.announce({1, false, false});
    }
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{
                  {"简单", "晴 窗 书 院"}, {"详细", "晴 窗 书 院"}, {"简单", "晴 窗 书 院"}}));
    EXPECT_TRUE(player.played.empty());
}

// Only an absent FangShi gives nullopt. A non-number, an empty value and a number beyond int range
// all read as 0.
TEST(BellRule, ModeIsFangShiAsANumber) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    EXPECT_EQ(readBellMode(folder), std::nullopt) << "never stored";
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", "1"));
    EXPECT_EQ(readBellMode(folder), 1);
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", "无"));
    EXPECT_EQ(readBellMode(folder), 0);
    EXPECT_TRUE(
        WriteSetting(folder.okIni(), "Lesson", "FangShi", "4294967297")); // 2^32 + 1 must not become 1
    EXPECT_EQ(readBellMode(folder), 0);
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", ""));
    EXPECT_EQ(readBellMode(folder), 0) << "stored, if empty";
}

// Words go out only for a bell that plays: a text bell and a sound that fails are notices already.
TEST(BellRule, APlayedBellIsAlsoToldInWords) {
    // All three simple rows point at one real file, so the first three bells play and each adds
    // words. Then shangke "0" fails as a sound and becomes an error notice, and INFO 2 makes
    // lesson 4 a text notice. Neither adds words.
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    test::writeBytes(dir / "s.wav", "RIFF");
    for (const auto& [key, value] : Values{{"FangShi", "2"},
                                           {"INFO", "1"},
                                           {"shangke", (dir / "s.wav").string()},
                                           {"xiake", (dir / "s.wav").string()},
                                           {"fang", (dir / "s.wav").string()}})
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", key, value));
    test::RecordingPlayer player;
    test::RecordingNotifier notifier;
    test::RecordingNotifier words;
    BellAnnouncer bells(folder, player, notifier);
    bells.alsoInWords(words);
    bells.announce({1, false, false});
    bells.announce({2, true, false});
    bells.announce({8, true, true});
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "shangke", "0"));
    bells.announce({3, false, false});
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "INFO", "2"));
    bells.announce({4, false, false});
    const std::vector<test::Notice> told = {{"现在上第 1 节课！", "晴 窗 书 院"},
                                            {"现在下第 2 节课！", "晴 窗 书 院"},
                                            {"本次全部课程学习完毕，谢谢！", "晴 窗 书 院"}};
    EXPECT_EQ(words.notices, told);
    EXPECT_EQ(player.played.size(), 3u);
    EXPECT_EQ(notifier.notices.size(), 2u);
}

// Only a stored "1" reads as on. Absent, "0", other text, "2" and empty all read false. Writing
// true stores "1", and writing false reads back as off.
TEST(BellRule, OnlyAStoredOneRingsWhileHidden) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    EXPECT_FALSE(readRingWhileHidden(folder));
    for (const char* odd : {"0", "是", "2", ""}) {
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "HiddenRing", odd));
        EXPECT_FALSE(readRingWhileHidden(folder)) << odd;
    }
    EXPECT_TRUE(writeRingWhileHidden(folder, true));
    EXPECT_TRUE(readRingWhileHidden(folder));
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "HiddenRing", "?"), "1");
    EXPECT_TRUE(writeRingWhileHidden(folder, false));
    EXPECT_FALSE(readRingWhileHidden(folder));
}

} // namespace
} // namespace qc
