/*
 * Reads, stamps and replaces settings files through POSIX descriptors, and keeps writers of
 * several processes apart with a folder lock. A replacement is written to a work file in the
 * target's folder, given the old file's permission bits, flushed, renamed over the target and
 * followed by a flush of the folder; any failure before the rename removes the work file. Reads
 * open only regular files, through openRegularFile, and readStampedFile pairs the bytes with the
 * stamp taken before reading. FolderLock takes an exclusive flock on a folder, waiting as its
 * LockWait says, and only while it holds that lock does removeStaleTemporaries delete work files
 * that a dead writer left.
 */
#include "settings/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

namespace {

constexpr std::uint32_t kAboutASecond = 1000;
// A 10 ms pause between tries gives about a hundred tries within kAboutASecond's 1000 ms.
constexpr long kLockPauseNanoseconds = 10'000'000;
constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kRandomChars = 6; // mkstemps' XXXXXX

FileStamp stampFrom(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// "ok.ini" is replaced through ".ok.ini.XXXXXX.tmp": hidden, and never taken for a file of the user.
std::string temporaryPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".";
}

// Example: for ok.ini the prefix is ".ok.ini." (8 chars), so only 18-character names made of the
// prefix, six letters or digits and ".tmp" match, such as ".ok.ini.a1B2c3.tmp"; other files that
// share the prefix are left alone.
bool isTemporaryOf(std::string_view name, const std::string& prefix) {
    if (name.size() != prefix.size() + kRandomChars + kTemporaryMark.size() || !name.starts_with(prefix) ||
        !name.ends_with(kTemporaryMark))
        return false;
    for (char c : name.substr(prefix.size(), kRandomChars))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> readAll(int fd, std::size_t expected) {
    std::string bytes;
    bytes.reserve(expected);
    char buffer[16384];
    // Reads to end of file rather than to the size from fstat, so bytes added after fstat are
    // included and the caller checks the final length against its limit.
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent; "." keeps the work file and the folder flush in the
    // working folder.
    return file.parent_path().empty() ? "." : file.parent_path();
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure to open or flush the folder goes unreported; the rename before it already counts as
    // done.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int openRegularFile(const std::filesystem::path& file) {
    if (file.empty())
        return -1;
    // Non-blocking, so a named pipe in the file's place cannot hold the caller.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    // The largest possible string size as limit means no file is refused for its size.
    std::optional<StampedBytes> read = readStampedFile(file, std::string().max_size());
    if (!read)
        return std::nullopt;
    return std::move(read->bytes);
}

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
    // stat follows links, so a link to a regular file gets its target's stamp.
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampFrom(st);
}

std::optional<StampedBytes> readStampedFile(const std::filesystem::path& file, std::size_t maxBytes) {
    int fd = openRegularFile(file);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    // Stamped before reading: a change made while reading shows as a newer stamp afterwards.
    if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) <= maxBytes)
        bytes = readAll(fd, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    // Also rejects a file that grew past maxBytes while it was being read.
    if (!bytes || bytes->size() > maxBytes)
        return std::nullopt;
    return StampedBytes{stampFrom(st), std::move(*bytes)};
}

namespace {

// Fills the open work file, flushes it and renames it over the file; the work file is gone either way.
bool fillAndRename(int fd, const std::string& work, const std::filesystem::path& file,
                   const std::string& bytes, Flush flush = Flush::ToDisk) {
    struct stat st {};
    // Keeps the old file's permission bits; with no old file, 0644 is used instead of the work
    // file's own.
    mode_t mode = ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && (flush == Flush::Lazily || ::fsync(fd) == 0);
    // The close result counts too, since a deferred write error can surface there; the descriptor
    // is closed whatever failed before.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(work.c_str(), file.c_str()) == 0) {
        if (flush == Flush::ToDisk)
            syncFolder(folderOf(file)); // the rename survives a power loss only once the folder is on disk
        return true;
    }
    ::unlink(work.c_str());
    return false;
}

} // namespace

bool replaceFile(const std::filesystem::path& file, const std::string& bytes, Flush flush) {
    const std::filesystem::path folder = folderOf(file);
    // Example: /cfg/ok.ini gives /cfg/.ok.ini.XXXXXX.tmp; mkstemps fills the six X in place, so
    // pattern afterwards names the work file it created.
    std::string pattern =
        (folder / (temporaryPrefix(file) + "XXXXXX" + std::string(kTemporaryMark))).string();
    int fd = ::mkstemps(pattern.data(), static_cast<int>(kTemporaryMark.size()));
    if (fd < 0)
        return false;
    return fillAndRename(fd, pattern, file, bytes, flush);
}

bool replaceFileThrough(const std::filesystem::path& file, const std::filesystem::path& work,
                        const std::string& bytes) {
    // O_TRUNC drops whatever an earlier writer left in the work file of that name.
    int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    return fillAndRename(fd, work.string(), file, bytes);
}

bool overwriteInPlace(const std::filesystem::path& file, const std::string& bytes) {
    // Not through a link, and a pipe in the file's place cannot hold the caller.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // Nothing is written unless the path is a regular file of exactly bytes.size(); a short pwrite
    // also counts as failure.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::size_t>(st.st_size) == bytes.size() &&
              ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    ok = ::close(fd) == 0 && ok;
    return ok;
}

std::filesystem::path linkTarget(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    // A relative target is taken against the link's folder: a/b pointing to c resolves to a/c. A
    // read error returns the last path reached.
    for (int hop = 0; hop < 40; ++hop) { // the kernel's own limit; a loop stays a link and fails later
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            return target;
        std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

LockWait aboutASecond() {
    // Static, so the clock pointer kept in each returned LockWait stays valid for the whole run.
    static const SystemClock clock;
    return {kAboutASecond, &clock, [] {
                const timespec pause{0, kLockPauseNanoseconds};
                ::nanosleep(&pause, nullptr);
            }};
}

namespace {

LockWait& writeWaitSetting() {
    // Initialised on first use to about a second; setWriteWait overwrites this one instance.
    static LockWait wait = aboutASecond();
    return wait;
}

} // namespace

void setWriteWait(const LockWait& wait) {
    writeWaitSetting() = wait;
}

const LockWait& writeWait() {
    return writeWaitSetting();
}

FolderLock::FolderLock(const std::filesystem::path& folder, const LockWait& wait) {
    m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    // Both readings are unsigned, so the subtraction below stays right across the 32-bit wrap of
    // milliseconds.
    const std::uint32_t start = wait.clock ? wait.clock->milliseconds() : 0;
    for (;;) {
        // Tries without blocking and polls, so the wait never exceeds wait.milliseconds by more
        // than one pause.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        // EINTR is retried like contention.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks: go on unlocked, as before such locks existed
        // No clock, as in kTryOnce, means a single try: the first refusal sets busy. A folder that
        // cannot be opened leaves both held and busy false.
        if (!wait.clock || wait.clock->milliseconds() - start >= wait.milliseconds) {
            m_busy = true;
            return;
        }
        wait.pause();
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the flock taken on it.
    if (m_fd >= 0)
        ::close(m_fd);
}

void FolderLock::removeStaleTemporaries(const std::filesystem::path& file) const {
    if (!m_held)
        return;
    // A duplicate, because closedir closes the descriptor it was given; m_fd stays open and keeps
    // the lock.
    int listFd = ::dup(m_fd);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    const std::string prefix = temporaryPrefix(file);
    // Names are removed with unlinkat relative to the locked folder's descriptor, the same folder
    // that was listed.
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryOf(entry->d_name, prefix))
            ::unlinkat(m_fd, entry->d_name, 0);
    ::closedir(dir);
}

} // namespace qc
