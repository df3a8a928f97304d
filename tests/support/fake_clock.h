#pragma once
#include "settings/clock.h"

namespace qc::test {

// A clock the test sets and advances; seconds and milliseconds move together. It runs in absolute
// time and shows it in the process's time zone, so a test under TZ=Europe/Berlin sees the clock
// jump at a daylight-saving change as a real one does.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime{2003, 5, 6, 8, 0, 0}) : m_epoch(epochOfLocal(start)) {}

    DateTime now() const override { return localOfEpoch(m_epoch); }
    long long epochSeconds() const override { return m_epoch; }
    std::uint32_t milliseconds() const override { return m_ms; }

    void set(const DateTime& t) { m_epoch = epochOfLocal(t); }
    void setMilliseconds(std::uint32_t ms) { m_ms = ms; }
    void advanceSeconds(long long s) {
        m_epoch += s;
        m_ms += static_cast<std::uint32_t>(s * 1000);
    }
    void advanceMilliseconds(std::uint32_t ms) {
        m_carry += ms;
        m_ms += ms;
        if (m_carry >= 1000) {
            m_epoch += m_carry / 1000;
            m_carry %= 1000;
        }
    }

private:
    long long m_epoch;
    std::uint32_t m_ms = 0;
    std::uint32_t m_carry = 0;
};

} // namespace qc::test
