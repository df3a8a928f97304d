#pragma once
// ok.ini and Bell.ini: INI text in GB18030, read and written one key at a time with the rules of
// the Windows profile functions, so files move between the two systems unchanged.
#include "settings/setting_key.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// The stored value (trimmed, outer quote pair removed, cut to 255 bytes on disk), or defaultText
// when the file, the section or the key is missing. A present empty value reads as "".
std::string ReadSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view defaultText);

// Stores one value, keeping every other byte of the file. Failures are silent and never leave
// a damaged file: the new text replaces the old by a rename, under an advisory lock.
void WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);

// The same, spelled by a key constant of a subsystem's key header.
inline std::string ReadSetting(const std::filesystem::path& file, const SettingKey& key) {
    return ReadSetting(file, key.section, key.name, key.fallback);
}
inline void WriteSetting(const std::filesystem::path& file, const SettingKey& key, std::string_view value) {
    WriteSetting(file, key.section, key.name, value);
}

} // namespace qc
