#pragma once
// The engine reads five keys a second: the settings file is parsed again only when it changed.
#include "settings/ini_text.h"

#include <filesystem>
#include <memory>

namespace qc {

// The parsed file, or null when it is missing, unreadable or no settings file (too large).
std::shared_ptr<const IniIndex> parsedSettingsFile(const std::filesystem::path& file);

// While a glance lasts, each settings file is looked at once on its thread: the several reads of
// one wake-up share one stat. A write through WriteSettings is seen at once; a change by another
// program at the next glance. Glances nest.
class SettingsGlance {
public:
    SettingsGlance();
    ~SettingsGlance();
    SettingsGlance(const SettingsGlance&) = delete;
    SettingsGlance& operator=(const SettingsGlance&) = delete;
};

// The glance's look at the file is over: it was written.
void forgetGlancedFile(const std::filesystem::path& file);

} // namespace qc
