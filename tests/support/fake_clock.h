#pragma once
#include "chrome/clock.h"

namespace qc::test {

// A clock the test sets and advances; seconds and milliseconds move together.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime{2003, 5, 6, 8, 0, 0}) : m_now(start) {}

    DateTime now() const override { return m_now; }
    std::uint32_t milliseconds() const override { return m_ms; }

    void set(const DateTime& t) { m_now = t; }
    void setMilliseconds(std::uint32_t ms) { m_ms = ms; }
    void advanceSeconds(long long s) {
        m_now = addSeconds(m_now, s);
        m_ms += static_cast<std::uint32_t>(s * 1000);
    }
    void advanceMilliseconds(std::uint32_t ms) {
        m_carry += ms;
        m_ms += ms;
        if (m_carry >= 1000) {
            m_now = addSeconds(m_now, m_carry / 1000);
            m_carry %= 1000;
        }
    }

private:
    DateTime m_now;
    std::uint32_t m_ms = 0;
    std::uint32_t m_carry = 0;
};

} // namespace qc::test
