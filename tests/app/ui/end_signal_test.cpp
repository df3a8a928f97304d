#include "app/end_signal.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

namespace qc {
namespace {

// A logout's SIGTERM becomes an ordinary end of the program on the event loop, once per signal.
TEST(EndSignal, TermAndHangUpArriveOnTheEventLoop) {
    EndSignal ends;
    QSignalSpy received(&ends, &EndSignal::received);
    for (int signal : {SIGTERM, SIGHUP}) {
        const auto before = received.count();
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(received.count(), before); // nothing runs inside the handler
        QCoreApplication::processEvents();
        EXPECT_EQ(received.count(), before + 1);
    }
}

} // namespace
} // namespace qc
