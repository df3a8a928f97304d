#pragma once
// ok.ini and Bell.ini: INI text in GB18030, read and written with the rules of the Windows profile
// functions, so files move between the two systems unchanged.
#include "settings/atomic_file.h"
#include "settings/setting_key.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

// Larger than any settings file can grow: a file over it is read as empty and never rewritten.
inline constexpr std::size_t kMaxSettingsFileBytes = 4 * 1024 * 1024;

// The stored value (trimmed, outer quote pair removed, cut to 255 bytes on disk), or defaultText
// when the file, the section or the key is missing. A present empty value reads as "". Reads take
// no lock: every write replaces the file whole.
std::string ReadSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view defaultText);

// Stores one value, keeping every other byte of the file: the new text replaces the old by a
// rename, under the folder lock, never leaving a damaged file. A symbolic link at the path is
// written through. Another process holding the folder is waited for as writeWait() says; after
// that the value is kept in this process (and read back as written) until storePendingSettings
// stores it. False when the value could not be stored (then it is not kept).
[[nodiscard]] bool WriteSetting(const std::filesystem::path& file, std::string_view section,
                                std::string_view key, std::string_view value);

// One value of a batch.
struct SettingChange {
    SettingChange(std::string_view section, std::string_view key, std::string_view value)
        : section(section), key(key), value(value) {}
    SettingChange(const SettingKey& key, std::string_view value)
        : SettingChange(key.section, key.name, value) {}
    SettingChange(const WholeKey& key, long long value)
        : SettingChange(key.section, key.name, std::to_string(value)) {}
    std::string section;
    std::string key;
    std::string value;
};

// Stores several values at once, each as WriteSetting would, in order: one lock and one replace,
// so no reader ever sees some of them without the others. False when they could not be stored.
[[nodiscard]] bool WriteSettings(const std::filesystem::path& file, const std::vector<SettingChange>& changes,
                                 Flush flush = Flush::ToDisk);

// Tries again the values kept while the folder was held, and those a later try could not store;
// says which files still keep some. Nothing is touched when none is kept, so a program may call it
// on every tick.
[[nodiscard]] KeptWrites storePendingSettings(const LockWait& wait = kTryOnce);

// Where the values kept for `file` wait from one run to the next when the program ends before they
// could be stored: a settings file of those values alone beside it ("ok.ini" → "ok.ini.kept").
inline std::filesystem::path keptAsideFile(const std::filesystem::path& file) {
    return file.string() + ".kept";
}

// At the end of the program, without waiting for the folder: the values still kept for each file
// are added to its set-aside file (replaced whole; no other program writes it) and are no longer
// kept. Says the files whose values could not be set aside either: those stay kept.
[[nodiscard]] std::vector<std::filesystem::path> setKeptSettingsAside();

// At the start, before anything reads `file`: the values an earlier run set aside for it are
// written in their order as WriteSettings writes them (stored, or kept while the folder is held),
// and the set-aside file goes. False when they could not be written: the file then stays.
[[nodiscard]] bool takeSettingsAside(const std::filesystem::path& file);

// The same, spelled by a key constant of a subsystem's key header.
inline std::string ReadSetting(const std::filesystem::path& file, const SettingKey& key) {
    return ReadSetting(file, key.section, key.name, key.fallback);
}
[[nodiscard]] inline bool WriteSetting(const std::filesystem::path& file, const SettingKey& key,
                                       std::string_view value) {
    return WriteSetting(file, key.section, key.name, value);
}
// The number a NumberKey holds (see setting_key.h).
template <class Number> Number ReadSetting(const std::filesystem::path& file, const NumberKey<Number>& key);

} // namespace qc
