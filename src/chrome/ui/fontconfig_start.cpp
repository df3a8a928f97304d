#include "chrome/ui/fontconfig_start.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qc {

FontconfigStart::FontconfigStart() {
    // Without a thread, Qt starts fontconfig itself when it first needs it.
    try {
        m_reading = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontconfigStart::~FontconfigStart() {
    wait();
}

void FontconfigStart::wait() {
    if (m_reading.joinable())
        m_reading.join();
}

} // namespace qc
