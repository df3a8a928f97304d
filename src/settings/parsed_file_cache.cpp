#include "settings/parsed_file_cache.h"
#include "settings/atomic_file.h"
#include "settings/ini_file.h"

#include <ctime>
#include <map>
#include <mutex>

namespace qc {

namespace {

// A program keeps a handful of settings files; a test run touches many folders.
constexpr std::size_t kMaxFiles = 16;

// A replaced file may get the inode of the one before it; within the file system's timestamp
// granularity it may then look unchanged. A file written this recently is parsed at every read.
constexpr long long kSettledSeconds = 2;

struct Entry {
    FileStamp stamp;
    std::shared_ptr<const IniIndex> index;
};

bool settled(const FileStamp& stamp) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - stamp.modifiedSeconds > kSettledSeconds;
}

class ParsedFileCache {
public:
    std::shared_ptr<const IniIndex> get(const std::filesystem::path& file) {
        std::optional<FileStamp> stamp = stampOf(file);
        if (!stamp)
            return nullptr;
        std::lock_guard guard(m_mutex);
        auto found = m_entries.find(file);
        if (found != m_entries.end() && found->second.stamp == *stamp)
            return found->second.index;
        return parse(file);
    }

private:
    std::shared_ptr<const IniIndex> parse(const std::filesystem::path& file) {
        // A file over the limit is not even read.
        std::optional<StampedBytes> read = readStampedFile(file, kMaxSettingsFileBytes);
        if (!read)
            return nullptr;
        auto index = std::make_shared<const IniIndex>(read->bytes);
        if (m_entries.size() >= kMaxFiles)
            m_entries.clear();
        if (settled(read->stamp))
            m_entries[file] = Entry{read->stamp, index};
        else
            m_entries.erase(file);
        return index;
    }

    std::mutex m_mutex;
    std::map<std::filesystem::path, Entry> m_entries;
};

thread_local int t_glances = 0;
thread_local std::map<std::filesystem::path, std::shared_ptr<const IniIndex>> t_glanced;

} // namespace

std::shared_ptr<const IniIndex> parsedSettingsFile(const std::filesystem::path& file) {
    static ParsedFileCache cache;
    if (t_glances == 0)
        return cache.get(file);
    auto seen = t_glanced.find(file);
    if (seen != t_glanced.end())
        return seen->second;
    return t_glanced[file] = cache.get(file);
}

SettingsGlance::SettingsGlance() {
    ++t_glances;
}

SettingsGlance::~SettingsGlance() {
    if (--t_glances == 0)
        t_glanced.clear();
}

void forgetGlancedFile(const std::filesystem::path& file) {
    t_glanced.erase(file);
}

} // namespace qc
