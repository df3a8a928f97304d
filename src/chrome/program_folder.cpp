#include "chrome/program_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

bool FileExists(const std::filesystem::path& path) {
    if (path.empty())
        return false;
    // Non-blocking, so a named pipe cannot hold the window that asks; only a regular file counts.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool isFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return isFile;
}

} // namespace qc
