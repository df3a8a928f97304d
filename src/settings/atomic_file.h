#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace qc {

// A read-only descriptor of the file when it is a regular file that can be opened, else -1.
int openRegularFile(const std::filesystem::path& file);

// The file's bytes, or nothing when it is not a regular file that can be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Replaces the file by a temporary file in the same folder, flushed to disk and renamed over it,
// so a crash leaves the old or the new file, never a mix. Returns false (the old file untouched)
// when any step fails.
bool replaceFile(const std::filesystem::path& file, const std::string& bytes);
// The same through a work file of a known name, for stores whose work file others look for.
bool replaceFileThrough(const std::filesystem::path& file, const std::filesystem::path& work,
                        const std::string& bytes);

// An exclusive advisory lock on a folder, held for the object's life; the companion programs take
// the same lock around their own read-modify-write of files in the program folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace qc
