#pragma once
// Runs a test in Europe/Berlin, whose clocks change for daylight saving, and restores the zone.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qc::test {

class BerlinTime {
public:
    BerlinTime() {
        if (const char* tz = std::getenv("TZ"))
            m_old = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ~BerlinTime() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    BerlinTime(const BerlinTime&) = delete;
    BerlinTime& operator=(const BerlinTime&) = delete;

private:
    std::optional<std::string> m_old;
};

} // namespace qc::test
