/*
 * Reads and writes single values of GB18030 INI settings files, taking and returning UTF-8. A read
 * goes to the parsed-file cache, unless this process still keeps unstored values for the file;
 * then it parses the on-disk text with those values applied. A write appends its values to the
 * file's kept list in PendingChanges and tries to store the whole list under the folder lock. A
 * busy folder leaves the values kept, and a failure drops the new ones. storePendingSettings
 * retries kept values, setKeptSettingsAside moves them into the ".kept" file at exit, and
 * takeSettingsAside feeds that file back through WriteSettings at the next start.
 */
#include "settings/ini_file.h"
#include "settings/atomic_file.h"
#include "settings/blanks.h"
#include "settings/gb18030.h"
#include "settings/ini_text.h"
#include "settings/number.h"
#include "settings/parsed_file_cache.h"

#include <map>
#include <mutex>
#include <type_traits>

namespace qc {

namespace {

// Byte limit a read cuts the stored GB18030 value to; gbCut keeps a character from being split at
// the limit.
constexpr std::size_t kMaxValueBytes = 255;

// The text a write starts from: empty for a missing file, nothing when the file is there but
// cannot be read or is no settings file, since writing would replace every other value with nothing.
std::optional<std::string> textToEdit(const std::filesystem::path& file) {
    // A readable file within the size limit is edited as it stands; otherwise whether the file
    // exists decides.
    if (std::optional<StampedBytes> read = readStampedFile(file, kMaxSettingsFileBytes))
        return std::move(read->bytes);
    std::error_code error;
    // An error from exists counts as present, so a file whose state is unknown is never rewritten
    // from an empty text.
    if (std::filesystem::exists(file, error) || error)
        return std::nullopt;
    return std::string();
}

// Changes are applied in order, so a later change to the same key wins; names and the one-line
// value are converted to GB18030 first.
std::string withChanges(std::string text, const std::vector<SettingChange>& changes) {
    for (const SettingChange& change : changes)
        text = withKey(std::move(text), utf8ToGb(change.section), utf8ToGb(change.key),
                       utf8ToGb(oneLine(change.value)));
    return text;
}

// Busy means the folder lock could not be had within the wait; Failed covers an unreadable base
// text, a result over the size limit, or a failed replace.
enum class Store { Done, Busy, Failed };

Store storeChanges(const std::filesystem::path& file, const std::vector<SettingChange>& changes,
                   const LockWait& wait, Flush flush) {
    // The lock and the replace act on the link's target, so a symbolic link is written through
    // instead of being replaced by a plain file.
    const std::filesystem::path target = linkTarget(file);
    FolderLock lock(target.parent_path(), wait);
    if (lock.busy())
        return Store::Busy;
    // Leftover temporaries are cleared only while the lock is held, so none of another writer's
    // in-progress files is touched.
    lock.removeStaleTemporaries(target);
    std::optional<std::string> old = textToEdit(target);
    if (!old)
        return Store::Failed;
    std::string updated = withChanges(*old, changes);
    std::error_code error;
    // An unchanged text on an existing file is not rewritten. A missing file is still created: an
    // empty change list on a missing file writes an empty file.
    if (updated == *old && std::filesystem::exists(target, error))
        return Store::Done;
    // A result over kMaxSettingsFileBytes is refused, since such a file would later read as empty.
    return updated.size() <= kMaxSettingsFileBytes && replaceFile(target, updated, flush) ? Store::Done
                                                                                          : Store::Failed;
}

// Values written while another process held the folder, per file in the order written. They stay
// until stored: a later try that fails keeps them for the next.
class PendingChanges {
public:
    // Stores the kept values of the file with the new ones; false when they cannot be stored, and
    // then the new ones are not kept.
    bool write(const std::filesystem::path& file, const std::vector<SettingChange>& changes, Flush flush) {
        // One mutex covers the kept lists and the disk store itself, so two writes in this process
        // never interleave their read and replace.
        std::lock_guard guard(m_mutex);
        // operator[] creates an empty list for a new file; settle or dropFrom erases it again
        // unless values stay kept.
        std::vector<SettingChange>& kept = m_files[file];
        const std::size_t before = kept.size();
        kept.insert(kept.end(), changes.begin(), changes.end());
        // Earlier kept values go first, then the new ones: kept [a=1] plus new [a=2] stores a=2.
        const Store stored = settle(file, writeWait(), flush);
        // Only the new values are dropped, back to the previous size; after Busy all of them stay
        // kept for a later try.
        if (stored == Store::Failed)
            dropFrom(file, before);
        return stored != Store::Failed;
    }

    // Tries every file with kept values using the given wait; Done entries are erased by settle,
    // and with nothing kept the loop does nothing.
    KeptWrites storeAll(const LockWait& wait) {
        std::lock_guard guard(m_mutex);
        KeptWrites left;
        for (auto it = m_files.begin(); it != m_files.end();) {
            // The iterator moves on before settle, because settle erases the current entry on
            // success and would invalidate it.
            const std::filesystem::path file = (it++)->first;
            const Store stored = settle(file, wait);
            if (stored != Store::Done)
                (stored == Store::Busy ? left.held : left.failed).push_back(file);
        }
        return left;
    }

    // Appends each file's kept values to its ".kept" file and stops keeping them. This takes no
    // folder lock, and a file whose values cannot be written there stays kept and is reported.
    std::vector<std::filesystem::path> setAside() {
        std::lock_guard guard(m_mutex);
        std::vector<std::filesystem::path> failed;
        for (auto it = m_files.begin(); it != m_files.end();) {
            // Values set aside by an earlier run that could not be taken back come first.
            const std::filesystem::path aside = keptAsideFile(it->first);
            // A missing ".kept" file gives an empty text, so the values start a new one; an
            // unreadable one gives nothing and the values stay kept.
            const std::optional<std::string> earlier = textToEdit(aside);
            if (earlier && replaceFile(aside, withChanges(*earlier, it->second))) {
                it = m_files.erase(it);
            } else {
                failed.push_back(it->first);
                ++it;
            }
        }
        return failed;
    }

    // The kept values of the file, empty when none.
    std::vector<SettingChange> of(const std::filesystem::path& file) {
        std::lock_guard guard(m_mutex);
        // Quick return for the common case of nothing kept, without a map lookup.
        if (m_files.empty())
            return {};
        auto found = m_files.find(file);
        return found == m_files.end() ? std::vector<SettingChange>() : found->second;
    }

private:
    // Values kept for a later try are flushed to disk when they are stored.
    Store settle(const std::filesystem::path& file, const LockWait& wait, Flush flush = Flush::ToDisk) {
        Store stored = storeChanges(file, m_files[file], wait, flush);
        // Busy and Failed leave the whole list in place; callers decide whether to trim it.
        if (stored == Store::Done)
            m_files.erase(file);
        return stored;
    }

    void dropFrom(const std::filesystem::path& file, std::size_t count) {
        std::vector<SettingChange>& kept = m_files[file];
        // count is the size before the latest insert, so the erase removes exactly that batch.
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(count), kept.end());
        if (kept.empty())
            m_files.erase(file);
    }

    std::mutex m_mutex;
    std::map<std::filesystem::path, std::vector<SettingChange>> m_files;
};

// One instance per process, built on first use.
PendingChanges& pendingChanges() {
    static PendingChanges pending;
    return pending;
}

std::optional<std::string> findValue(const std::filesystem::path& file, std::string_view section,
                                     std::string_view key) {
    const std::string sectionGb = utf8ToGb(section);
    const std::string keyGb = utf8ToGb(key);
    // A copy of the kept list, so the mutex is not held while the file is parsed below.
    std::vector<SettingChange> kept = pendingChanges().of(file);
    if (kept.empty()) {
        // A null index, meaning a missing, unreadable or oversized file, reads as no value.
        std::shared_ptr<const IniIndex> index = parsedSettingsFile(file);
        std::optional<std::string_view> value = index ? index->find(sectionGb, keyGb) : std::nullopt;
        return value ? std::optional<std::string>(*value) : std::nullopt;
    }
    // Rare: the file as it will be once the kept values are stored.
    std::optional<StampedBytes> read = readStampedFile(file, kMaxSettingsFileBytes);
    // IniIndex stores its own copies of the values, so the temporary text may go before the value
    // is copied out.
    const IniIndex index(withChanges(read ? read->bytes : std::string(), kept));
    std::optional<std::string_view> value = index.find(sectionGb, keyGb);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace

namespace {

// The value is cut on its GB18030 bytes, then decoded. A 300-byte value keeps 255 bytes, or 254
// when a two-byte character would straddle the limit.
std::optional<std::string> storedText(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key) {
    std::optional<std::string> value = findValue(file, section, key);
    if (!value)
        return std::nullopt;
    return gbToUtf8(gbCut(*value, kMaxValueBytes));
}

} // namespace

std::string ReadSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view defaultText) {
    return storedText(file, section, key).value_or(std::string(defaultText));
}

// Only a missing key gives the fallback; a present value that is no number, such as "无", reads as
// 0.
template <class Number> Number ReadSetting(const std::filesystem::path& file, const NumberKey<Number>& key) {
    const std::optional<std::string> text = storedText(file, key.section, key.name);
    if (!text)
        return key.fallback;
    // Whole numbers go through wholeNumber and so round half to even; other types keep the parsed
    // double as it is.
    if constexpr (std::is_same_v<Number, long long>)
        return wholeNumber(*text);
    else
        return leadingNumber(*text);
}
// Explicit instantiations for the two number types the header's template is declared for.
template long long ReadSetting(const std::filesystem::path&, const WholeKey&);
template double ReadSetting(const std::filesystem::path&, const NumberKey<double>&);

bool WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    return WriteSettings(file, {{section, key, value}});
}

bool WriteSettings(const std::filesystem::path& file, const std::vector<SettingChange>& changes,
                   Flush flush) {
    // Drops this thread's glanced view first, so a read on the same thread after the write sees
    // the new value.
    forgetGlancedFile(file);
    return pendingChanges().write(file, changes, flush);
}

KeptWrites storePendingSettings(const LockWait& wait) {
    return pendingChanges().storeAll(wait);
}

std::vector<std::filesystem::path> setKeptSettingsAside() {
    return pendingChanges().setAside();
}

// A ".kept" file that is plainly absent means nothing to take back; an error from exists goes on
// to try the read.
bool takeSettingsAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = keptAsideFile(file);
    std::error_code error;
    if (!std::filesystem::exists(aside, error) && !error)
        return true;
    const std::optional<std::string> text = readWholeFile(aside);
    if (!text)
        return false;
    std::vector<SettingChange> changes;
    // Entries come in text order, so WriteSettings applies them as they were set aside, a later
    // value of a key winning; values keep their stored quotes.
    for (const IniEntry& entry : iniEntries(*text))
        changes.emplace_back(gbToUtf8(entry.section), gbToUtf8(entry.key), gbToUtf8(entry.value));
    // On failure the ".kept" file stays for the next start.
    if (!WriteSettings(file, changes))
        return false;
    std::filesystem::remove(aside, error);
    return true;
}

} // namespace qc
