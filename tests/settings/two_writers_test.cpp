// Two processes writing ok.ini at once: the advisory lock around each read-modify-write keeps every
// key of both.
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace qc {
namespace {

// Each process writes 40 keys, so 80 must survive.
constexpr int kKeysEach = 40;

// Each key is its own WriteSetting call, so every key is a separate read-modify-write. Results are
// ignored because the final reads check them.
void writeKeys(const std::filesystem::path& file, const std::string& writer) {
    for (int i = 0; i < kKeysEach; ++i)
        WriteSetting(file, "Time", writer + std::to_string(i), std::to_string(i));
}

// The default "lost" marks any key that one writer's replace dropped.
TEST(TwoWriters, DifferentKeysFromTwoProcessesAreAllKept) {
    test::TempFolder dir;
    const auto ok = dir.path() / "ok.ini";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        writeKeys(ok, "child");
        _exit(0);
    }
    writeKeys(ok, "parent");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A clean exit with status 0 shows the child finished its loop rather than dying partway.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const char* writer : {"child", "parent"})
        for (int i = 0; i < kKeysEach; ++i)
            EXPECT_EQ(ReadSetting(ok, "Time", writer + std::to_string(i), "lost"), std::to_string(i))
                << writer << i;
}

} // namespace
} // namespace qc
