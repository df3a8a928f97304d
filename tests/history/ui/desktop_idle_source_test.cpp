#include "history/ui/desktop_idle_source.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// The offscreen platform answers the X11 interface without a connection: no idle count, no crash.
TEST(DesktopIdleSource, APlatformWithoutAnXConnectionCannotTell) {
    EXPECT_EQ(desktopIdleSource()->idleSeconds(), std::nullopt);
}

} // namespace
} // namespace qc
