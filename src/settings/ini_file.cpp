#include "settings/ini_file.h"
#include "settings/atomic_file.h"
#include "settings/blanks.h"
#include "settings/gb18030.h"
#include "settings/ini_text.h"
#include "settings/parsed_file_cache.h"

namespace qc {

namespace {

constexpr std::size_t kMaxValueBytes = 255;

// The text a write starts from: empty for a missing file, nothing when the file is there but
// cannot be read or is no settings file, since writing would replace every other value with nothing.
std::optional<std::string> textToEdit(const std::filesystem::path& file) {
    if (std::optional<StampedBytes> read = readStampedFile(file, kMaxSettingsFileBytes))
        return std::move(read->bytes);
    std::error_code error;
    if (std::filesystem::exists(file, error) || error)
        return std::nullopt;
    return std::string();
}

} // namespace

std::string ReadSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view defaultText) {
    std::shared_ptr<const IniIndex> index = parsedSettingsFile(file);
    std::optional<std::string_view> value =
        index ? index->find(utf8ToGb(section), utf8ToGb(key)) : std::nullopt;
    if (!value)
        return std::string(defaultText);
    return gbToUtf8(gbCut(*value, kMaxValueBytes));
}

bool WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    return WriteSettings(file, {{section, key, value}});
}

bool WriteSettings(const std::filesystem::path& file, const std::vector<SettingChange>& changes,
                   Flush flush) {
    const std::filesystem::path target = linkTarget(file);
    FolderLock lock(target.parent_path());
    if (lock.busy())
        return false;
    lock.removeStaleTemporaries(target);
    std::optional<std::string> old = textToEdit(target);
    if (!old)
        return false;
    std::string updated = *old;
    for (const SettingChange& change : changes)
        updated = withKey(std::move(updated), utf8ToGb(change.section), utf8ToGb(change.key),
                          utf8ToGb(oneLine(change.value)));
    std::error_code error;
    if (updated == *old && std::filesystem::exists(target, error))
        return true;
    return updated.size() <= kMaxSettingsFileBytes && replaceFile(target, updated, flush);
}

} // namespace qc
