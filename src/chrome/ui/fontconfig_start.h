#pragma once
// Fontconfig reads its configuration and the caches of every font folder once in a process:
// milliseconds that need nothing of Qt. Begun on another core before Qt connects to the display,
// the reading is over when the first window asks for a font, instead of holding that window up.
#include <thread>

namespace qc {

class FontconfigStart {
public:
    FontconfigStart();
    ~FontconfigStart();
    FontconfigStart(const FontconfigStart&) = delete;
    FontconfigStart& operator=(const FontconfigStart&) = delete;

    // Returns once fontconfig is ready; Qt's fonts are used after this.
    void wait();

private:
    std::thread m_reading;
};

} // namespace qc
