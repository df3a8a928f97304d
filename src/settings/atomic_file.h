#pragma once
#include "settings/clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qc {

// A read-only descriptor of the file when it is a regular file that can be opened, else -1.
int openRegularFile(const std::filesystem::path& file);

// The file's bytes, or nothing when it is not a regular file that can be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// What tells one state of a file from another without reading it: the same file (device and
// inode), size and modification time to the nanosecond.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file at the path (a link followed), else nothing.
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

// The file's bytes with the stamp they were read under, or nothing when it is not a regular file
// that can be read or it holds more than maxBytes.
struct StampedBytes {
    FileStamp stamp;
    std::string bytes;
};
std::optional<StampedBytes> readStampedFile(const std::filesystem::path& file, std::size_t maxBytes);

// ToDisk: flushed before and after the rename. Lazily: left to the system, for a count rewritten
// every minute whose last value a power loss may take back.
enum class Flush { ToDisk, Lazily };

// Replaces the file by a temporary file in the same folder, flushed to disk and renamed over it,
// then flushes the folder, so a crash or a power loss leaves the old or the new file, never a mix.
// Returns false (the old file untouched) when any step before the rename fails.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, const std::string& bytes,
                               Flush flush = Flush::ToDisk);
// The same through a work file of a known name, for stores whose work file others look for.
[[nodiscard]] bool replaceFileThrough(const std::filesystem::path& file, const std::filesystem::path& work,
                                      const std::string& bytes);

// Writes the bytes over a regular file of exactly their length, in place and not flushed: no new
// file, the same inode. For a small record rewritten often whose length never changes and which
// fits in one disk sector, so a power loss leaves the old or the new record. False when the path
// names no regular file of that length (a link is not followed; nothing is written) or the write
// failed: the caller replaces the file then.
[[nodiscard]] bool overwriteInPlace(const std::filesystem::path& file, const std::string& bytes);

// The file a write must replace: where a chain of symbolic links at the path ends.
std::filesystem::path linkTarget(const std::filesystem::path& file);

// How long a lock is waited for while another process holds it: the time is read from the clock,
// and `pause` lets some of it pass between two tries. No time at all: one try.
struct LockWait {
    std::uint32_t milliseconds = 0;
    const Clock* clock = nullptr;
    std::function<void()> pause;
};
// For a window's thread, which never waits for another process.
inline const LockWait kTryOnce{};
// About a second by the system clock, for the companion programs, which have no window to freeze.
LockWait aboutASecond();
// How long this process's writes of settings and reminders wait for another holder of the folder
// before they are kept in memory to be tried again: about a second unless set otherwise. The
// program with a window sets kTryOnce at its start.
void setWriteWait(const LockWait& wait);
const LockWait& writeWait();

// What a later try of the writes kept in memory left, by file: values still waiting for the folder,
// and values that could not be stored (a full disk). Both stay kept, read back as written, for the
// next try; none is dropped unheard.
struct KeptWrites {
    std::vector<std::filesystem::path> held;
    std::vector<std::filesystem::path> failed;
    bool done() const { return held.empty() && failed.empty(); }
};

// An exclusive advisory lock on a folder, held for the object's life; the companion programs take
// the same lock around their own read-modify-write of files in the program folder.
class FolderLock {
public:
    // Waits about a second for another holder, no longer.
    explicit FolderLock(const std::filesystem::path& folder) : FolderLock(folder, aboutASecond()) {}
    FolderLock(const std::filesystem::path& folder, const LockWait& wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another process kept the lock for the whole wait: the caller must not write.
    bool busy() const { return m_busy; }
    // Removes what replaceFile left of this file when its writer died mid-write. Only a holder of
    // the lock may: any other writer's temporary would be live.
    void removeStaleTemporaries(const std::filesystem::path& file) const;

private:
    int m_fd = -1;
    bool m_held = false;
    bool m_busy = false;
};

} // namespace qc
