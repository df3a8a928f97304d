#include "chrome/program_folder.h"

#include "settings/atomic_file.h"

#include <unistd.h>

namespace qc {

bool FileExists(const std::filesystem::path& path) {
    int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace qc
