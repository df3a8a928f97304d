#pragma once
// Another holder of a folder's lock, as a companion program or `flock -x <folder> sleep 12` would
// be: a lock taken on a descriptor of its own conflicts with every other open of the folder.
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace qc::test {

class HeldFolder {
public:
    explicit HeldFolder(const std::filesystem::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          m_held(m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0) {}
    ~HeldFolder() { release(); }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    bool held() const { return m_held; }
    void release() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_held;
};

// Writes of this process, for the test's life, as the program with a window makes them: they
// never wait for the folder.
class WritesTryOnce {
public:
    WritesTryOnce() { setWriteWait(kTryOnce); }
    ~WritesTryOnce() { setWriteWait(aboutASecond()); }
    WritesTryOnce(const WritesTryOnce&) = delete;
    WritesTryOnce& operator=(const WritesTryOnce&) = delete;
};

} // namespace qc::test
