/*
 * Keeps one running copy by taking an exclusive flock on a per-name lock file. The open descriptor
 * holds the lock until the destructor runs or the process ends.
 */
#include "chrome/single_run.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qc {

namespace {

std::filesystem::path lockFile(std::string_view name, std::filesystem::path folder) {
    std::string file = "qingchuang-" + std::string(name) + ".lock";
    if (folder.empty()) {
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
            folder = runtime;
        else {
            folder = "/tmp";
            file = "qingchuang-" + std::to_string(getuid()) + "-" + std::string(name) + ".lock";
        }
    }
    return folder / file;
}

} // namespace

SingleRun::SingleRun(std::string_view name, std::filesystem::path folder) {
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would
    // otherwise hold the lock after this process ends.
    const int fd = ::open(lockFile(name, std::move(folder)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // LOCK_NB makes the call fail at once when another copy holds the lock, rather than wait. On
    // failure the descriptor is closed, so claimed() returns false.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        m_fd = fd;
    else
        ::close(fd);
}

SingleRun::~SingleRun() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace qc
