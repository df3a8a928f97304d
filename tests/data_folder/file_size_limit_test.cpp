// Under a file-size limit (ulimit -f) a store that would pass it is a failed store the caller hears
// of, as on a full disk: the program started as every program of the set starts lives on, and the
// file keeps what it held.
#include "history/study_log.h"
#include "reminders/reminder_store.h"
#include "settings/ini_file.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qc {
namespace {

constexpr rlim_t kLimitBytes = 200;

TEST(FileSizeLimit, AStorePastTheLimitFailsAndTheFileKeepsWhatItHeld) {
    test::TempFolder dir;
    const ProgramFolder folder(dir.path());
    const std::string held = "[Time]\r\nOption=6\r\n";
    test::writeBytes(folder.okIni(), held);
    test::writeBytes(calendarFile(folder), held);
    const std::string longText(kLimitBytes, 'x');
    const struct {
        const char* store;
        std::function<bool()> write;
        std::filesystem::path file;
        std::string before;
    } cases[] = {
        {"ok.ini", [&] { return WriteSetting(folder.okIni(), "Plan", "Note", longText); }, folder.okIni(),
         held},
        {"Calendar.dat",
         [&] {
             return SaveCalendarTime(folder, {2003, 5, 7}, {}, longText);
         },
         calendarFile(folder), held},
        {"StudyLog.db",
         [&] {
             StudyLog log(folder.dataFile(kStudyLogFile));
             return log.record(std::nullopt, {});
         },
         folder.dataFile(kStudyLogFile), ""},
    };
    for (const auto& c : cases) {
        const int status = test::statusOfLimitedStore(kLimitBytes, c.write);
        EXPECT_TRUE(test::storeFailed(status)) << c.store << ": " << status;
        EXPECT_EQ(test::readBytes(c.file), c.before) << c.store;
    }
}

} // namespace
} // namespace qc
