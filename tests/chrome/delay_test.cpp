/*
 * Tests that DelayWithEvents keeps running its handler until the wait has passed on an injected
 * clock, even across a 32-bit counter wrap, and that FileExists accepts any regular file, even an
 * empty one.
 */
#include "chrome/delay.h"
#include "chrome/program_folder.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qc {
namespace {

TEST(DelayWithEvents, WaitsAcrossTheCounterWrap) {
    // From 0 the wait stays below the wrap; from 1500 ms before the top and from the top itself,
    // the 3000 ms wait crosses it.
    for (std::uint32_t start : {0u, 0xFFFFFFFFu - 1500u, 0xFFFFFFFFu}) {
        test::FakeClock clock;
        clock.setMilliseconds(start);
        int rounds = 0;
        DelayWithEvents(clock, 3000, [&](std::uint32_t) {
            ++rounds;
            clock.advanceMilliseconds(100);
        });
        EXPECT_EQ(rounds, 30) << start;
        // Taken as a 32-bit difference, so a wrapped counter still gives 3000.
        EXPECT_EQ(static_cast<std::uint32_t>(clock.milliseconds() - start), 3000u);
    }
}

TEST(DelayWithEvents, ZeroWaitHandlesNothing) {
    test::FakeClock clock;
    int rounds = 0;
    DelayWithEvents(clock, 0, [&](std::uint32_t) { ++rounds; });
    EXPECT_EQ(rounds, 0);
}

TEST(FileExists, OnlyReadableFiles) {
    test::TempFolder dir;
    test::writeBytes(dir / "a.bmp", "x");
    test::writeBytes(dir / "empty", "");
    EXPECT_TRUE(FileExists(dir / "a.bmp"));
    EXPECT_TRUE(FileExists(dir / "empty"));
    EXPECT_FALSE(FileExists(dir / "missing.bmp"));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(""));
    ASSERT_EQ(mkfifo((dir / "pipe.bmp").c_str(), 0644), 0);
    EXPECT_FALSE(FileExists(dir / "pipe.bmp")); // and does not wait for a writer
}

} // namespace
} // namespace qc
