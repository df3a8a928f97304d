#pragma once
// Waits for another process while this one's events are handled, as a window's are.
#include "support/eventually.h"

#include <QTest>

namespace qc::test {

inline bool eventuallyHandlingEvents(const std::function<bool()>& done) {
    return pollUntil(done, [] { QTest::qWait(20); });
}

} // namespace qc::test
