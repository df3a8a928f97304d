/*
 * Checks the CSV export of the study log against an independent reader. readBack runs python3's
 * csv module over the written file and splits its output back into rows, which the first test
 * compares with expected tables for the lessons and for the days. Other tests cover subjects that
 * look like formulas, which gain a leading quote; temporaries that a killed export left behind;
 * failed writes that leave the target untouched; quoting in csvField only where a field needs it;
 * and minute values for extreme second counts. Each test works in its own TempFolder.
 */
#include "history/log_export.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace qc {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The file as python3's csv module reads it (an independent reader), rows split on \x1e and
// fields on \x1f; the byte-order mark is left to the "utf-8-sig" codec.
Rows readBack(const std::filesystem::path& file) {
    // The script joins fields with \x1f and rows with \x1e, control bytes that no subject here
    // contains, so the loop below can split them without a CSV parser of its own, while commas,
    // quotes and newlines inside fields come through as they are.
    const std::string command =
        "python3 -c 'import csv,sys\n"
        "with open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\") as f:\n"
        "    sys.stdout.write(\"\\x1e\".join(\"\\x1f\".join(r) for r in csv.reader(f)))' '" +
        file.string() + "'";
    // popen gives null when the shell cannot be started; both the loop guard and the check below
    // then lead to an empty result.
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // A nonzero exit, for example when python3 is missing or the reader rejects the file, yields
    // no rows at all, so the comparison fails as a whole.
    if (!pipe || ::pclose(pipe) != 0)
        return {};
    // Starts with one empty row so the first field has a row to go into; each \x1e closes the
    // current field and then opens the next row.
    Rows rows(1);
    std::string field;
    for (char c : out) {
        if (c == '\x1f' || c == '\x1e') {
            rows.back().push_back(field);
            field.clear();
            if (c == '\x1e')
                rows.emplace_back();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it, so it is pushed here; empty output therefore gives
    // one row holding one empty field.
    rows.back().push_back(field);
    return rows;
}

// Builds a lesson on the given day of December 2026, starting at the given hour, with 2700 as the
// last field of every row.
LessonRow row(int day, int hour, long long lesson, long long seconds, std::string subject) {
    return {dayNumber(2026, 12, day), seconds, std::move(subject), lesson, {2026, 12, day, hour, 0, 0}, 2700};
}

// One table per file, as a spreadsheet takes it: the lessons, or the days.
TEST(LogExport, ReadsBackAsTheLogWithEveryFieldWhole) {
    // The rows are out of order, so the expected tables also check that the export sorts by date
    // and lesson number.
    const std::vector<LessonRow> log = {
        row(2, 9, 2, 900, "数学, 几何"), row(2, 8, 1, 2700, "他说\"好\""), row(1, 8, 1, 2700, "英语\n听力"),
        row(1, 9, 2, 2700, ""),          row(3, 8, 1, 100, "语文"),
    };
    test::TempFolder dir;
    const struct {
        ExportTable table;
        Rows expected;
    } cases[] = {
        {ExportTable::Lessons,
         {
             {"日期", "开始时间", "第几节", "学习分钟", "科目"},
             {"2026-12-01", "08:00:00", "1", "45", "英语\n听力"},
             {"2026-12-01", "09:00:00", "2", "45", "计划外"}, // as the statistics name it
             {"2026-12-02", "08:00:00", "1", "45", "他说\"好\""},
             {"2026-12-02", "09:00:00", "2", "15", "数学, 几何"},
             {"2026-12-03", "08:00:00", "1", "1.67", "语文"},
         }},
        {ExportTable::Days,
         {
             {"日期", "分钟", "节数", "是否达到目标"},
             {"2026-12-01", "90", "2", "是"},
             {"2026-12-02", "60", "1", "否"},
             {"2026-12-03", "1.67", "0", "否"},
         }},
    };
    // Traced from the expected rows: day 2 sums 2700 s and 900 s to 60 minutes, and day 3's 100 s
    // become 1.67 minutes, rounded to two decimals.
    for (const auto& c : cases) {
        const auto file = dir / "学习记录.csv";
        // With a goal of 2, only day 1 reads 是: the expected table counts one lesson on day 2 and
        // none on day 3, so the 900 s and 100 s rows, short of 2700, are not counted as lessons.
        ASSERT_TRUE(exportStudyLog({file, c.table}, log, 2));
        // Each export begins with the UTF-8 byte-order mark, which readBack's utf-8-sig codec then
        // strips.
        EXPECT_EQ(test::readBytes(file).substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(readBack(file), c.expected);
    }
}

// A subject typed as a formula goes out as text; a spreadsheet shows it and runs nothing.
TEST(LogExport, ACellASpreadsheetWouldRunIsWrittenAsText) {
    const struct {
        const char* subject;
        const char* cell;
    } cases[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r=1"},
        {"a=1", "a=1"},
        {"'引号'", "'引号'"},
    };
    std::vector<LessonRow> log;
    // Each case gets its own day, so the sorted export keeps the array order that the index
    // comparison below relies on.
    for (const auto& c : cases)
        log.push_back(row(static_cast<int>(log.size()) + 1, 8, 1, 2700, c.subject));
    test::TempFolder dir;
    ASSERT_TRUE(exportStudyLog(dir / "x.csv", log, 0));
    const Rows rows = readBack(dir / "x.csv");
    // One header row plus one row per case: a subject holding \t or \r must not split its row.
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rows[i + 1].back(), cases[i].cell) << cases[i].subject;
}

// What an export killed mid-write left in the student's folder goes with the next export there.
TEST(LogExport, TheNextExportClearsWhatAKilledOneLeft) {
    test::TempFolder dir;
    const auto file = dir / "学习记录.csv";
    // A leftover temporary of the export's own name pattern is removed, while a file that only
    // shares the prefix is kept.
    test::writeBytes(dir / ".学习记录.csv.Ab3xYz.tmp", "half a file");
    test::writeBytes(dir / ".学习记录.csv.notes", "the student's");
    ASSERT_TRUE(exportStudyLog(file, {row(1, 8, 1, 2700, "语文")}, 0));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".学习记录.csv.notes", "学习记录.csv"}));
}

TEST(LogExport, AFailedWriteSaysSoAndLeavesWhatWasThere) {
    test::TempFolder dir;
    const auto folder = dir / "a folder";
    std::filesystem::create_directory(folder);
    // Exporting onto a folder fails and leaves the folder in place; exporting below a regular file
    // fails because its parent is not a directory.
    EXPECT_FALSE(exportStudyLog(folder, {row(1, 8, 1, 2700, "语文")}, 0));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    test::writeBytes(dir / "plain", "notes");
    EXPECT_FALSE(exportStudyLog(dir / "plain" / "x.csv", {}, 0));
    EXPECT_EQ(test::readBytes(dir / "plain"), "notes");
    const auto left =
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
    EXPECT_EQ(left, 2); // no temporaries
}

TEST(LogExport, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"语文", "语文"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"a\r\nb", "\"a\r\nb\""}};
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.in), c.out) << c.in;
}

// A hand-edited log may hold any number of seconds: the minutes are still exact, never overflowed.
TEST(LogExport, MinutesOfAnyLessonLength) {
    // LLONG_MAX - 7 is exactly 153722867280912930 × 60, so it prints whole; LLONG_MAX has 7 s
    // more, and 7/60 rounds to .12; trailing zeros are dropped, and a negative count prints 0.
    const struct {
        long long seconds;
        const char* minutes;
    } cases[] = {{LLONG_MAX, "153722867280912930.12"},
                 {LLONG_MAX - 7, "153722867280912930"},
                 {LLONG_MAX / 100, "1537228672809129.3"},
                 {LLONG_MIN, "0"},
                 {3599, "59.98"},
                 {90, "1.5"}};
    for (const auto& c : cases) {
        // The comma before the minutes and the CRLF after the subject anchor each search to the
        // minutes column.
        const std::string csv = studyLogCsv({row(1, 8, 1, c.seconds, "语文")}, 0, ExportTable::Lessons);
        EXPECT_NE(csv.find(std::string(",") + c.minutes + ",语文\r\n"), std::string::npos) << c.seconds;
    }
}

} // namespace
} // namespace qc
