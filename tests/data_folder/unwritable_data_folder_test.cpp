// The files the program writes in its data folder (ok.ini, Calendar.dat, Record.dat), in both
// layouts, when writing stops working between two writes: each is the old or the new whole
// content afterwards, and no work file is left behind.
#include "countdown/counting_companion.h"
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qc {
namespace {

enum class Layout { Portable, Installed };
enum class Stop { ReadOnlyFolder, FileSizeLimit };

const DateTime kDay{2003, 5, 7};

// Longer each round, so a size limit set between two rounds stops the next.
std::string textOf(int round) {
    return std::string(static_cast<std::size_t>(40 * round), 'x') + std::to_string(round);
}

// True when all three were stored.
bool writeAll(const ProgramFolder& folder, int round) {
    const bool setting = WriteSetting(folder.okIni(), "Time", "TEXT1", textOf(round));
    const bool reminder = SaveCalendarTime(folder, kDay, DateTime{}, textOf(round));
    const bool record = appendRecord(folder, textOf(round));
    return setting && reminder && record;
}

// The files after a round of writes that all worked.
std::map<std::string, std::string> afterRound(std::map<std::string, std::string> files, int round) {
    files["ok.ini"] = "[Time]\r\nTEXT1=" + textOf(round) + "\r\n";
    files["Calendar.dat"] += utf8ToGb(reminderLine(kDay, DateTime{}, textOf(round))) + "\r\n";
    files["Record.dat"] += textOf(round) + "\r\n";
    return files;
}

std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = test::readBytes(entry.path());
    return files;
}

class DataFolderStops : public ::testing::TestWithParam<std::tuple<Layout, Stop>> {
protected:
    DataFolderStops() {
        std::filesystem::create_directories(dir / "program");
        std::filesystem::create_directories(dir / "data");
    }
    ProgramFolder folder() const {
        return std::get<Layout>(GetParam()) == Layout::Portable
                   ? ProgramFolder(dir / "program")
                   : ProgramFolder(dir / "program", dir / "data");
    }
    std::filesystem::path dataFolder() const { return folder().okIni().parent_path(); }

    // The second round of writes, made where writing has stopped working.
    void writeStopped() {
        if (std::get<Stop>(GetParam()) == Stop::ReadOnlyFolder) {
            std::filesystem::permissions(dataFolder(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
            writeAll(folder(), 2);
            std::filesystem::permissions(dataFolder(), std::filesystem::perms::owner_all);
            return;
        }
        std::uintmax_t largest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            largest = std::max(largest, entry.file_size());
        const pid_t child = ::fork();
        if (child == 0) { // the limit stays with the child
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{largest + 8, largest + 8};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            writeAll(folder(), 2);
            _exit(0);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }

    test::TempFolder dir;
};

TEST_P(DataFolderStops, EveryFileIsTheOldOrTheNewWholeAndNoWorkFileStays) {
    if (std::get<Stop>(GetParam()) == Stop::ReadOnlyFolder && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes a read-only folder";
    ASSERT_TRUE(writeAll(folder(), 1));
    const auto before = contentsOf(dataFolder());
    ASSERT_EQ(before.size(), 3u);
    writeStopped();
    auto stopped = contentsOf(dataFolder());
    const auto written = afterRound(before, 2);
    ASSERT_EQ(stopped.size(), before.size()) << "a work file stayed";
    for (const auto& [name, bytes] : stopped)
        EXPECT_TRUE(bytes == before.at(name) || bytes == written.at(name)) << name << ": " << bytes;

    EXPECT_TRUE(writeAll(folder(), 3)); // writing works again
    auto resumed = afterRound(stopped, 3);
    EXPECT_EQ(contentsOf(dataFolder()), resumed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderStops,
                         ::testing::Combine(::testing::Values(Layout::Portable, Layout::Installed),
                                            ::testing::Values(Stop::ReadOnlyFolder, Stop::FileSizeLimit)));

} // namespace
} // namespace qc
