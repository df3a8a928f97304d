#pragma once
#include "history/idle_source.h"

namespace qc::test {

// The desktop's idle count, set by the test.
class FakeIdle final : public IdleSource {
public:
    void askIdleSeconds(Answer answer) override {
        ++asked;
        answer(seconds);
    }
    std::optional<long long> seconds = 0;
    int asked = 0;
};

} // namespace qc::test
