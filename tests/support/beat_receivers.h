#pragma once
// Receivers of the program's beat that a test adds while the beat already runs.
#include "chrome/beat.h"

#include <functional>
#include <vector>

namespace qc::test {

// A receiver that runs a test's check.
class CallOnBeat final : public Beat {
public:
    explicit CallOnBeat(std::function<void()> call) : m_call(std::move(call)) {}
    void beat() override { m_call(); }

private:
    std::function<void()> m_call;
};

// Beats every receiver added to it, in the order added.
class BeatList final : public Beat {
public:
    void add(Beat& receiver) { m_receivers.push_back(&receiver); }
    void beat() override {
        for (Beat* receiver : m_receivers)
            receiver->beat();
    }
    std::optional<long long> secondsToNextBeat() override {
        std::optional<long long> soonest;
        for (Beat* receiver : m_receivers)
            if (const std::optional<long long> due = receiver->secondsToNextBeat())
                soonest = soonest ? std::min(*soonest, *due) : *due;
        return soonest;
    }

private:
    std::vector<Beat*> m_receivers;
};

} // namespace qc::test
