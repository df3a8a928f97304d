#pragma once
// The engine reads five keys a second: the settings file is parsed again only when it changed.
#include "settings/ini_text.h"

#include <filesystem>
#include <memory>

namespace qc {

// The parsed file, or null when it is missing, unreadable or no settings file (too large).
std::shared_ptr<const IniIndex> parsedSettingsFile(const std::filesystem::path& file);

} // namespace qc
