#include "chrome/program_folder.h"

#include "settings/atomic_file.h"

#include <unistd.h>

namespace qc {

std::filesystem::path executableFolder() {
    std::string target(256, '\0');
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
        if (n < 0) {
            std::error_code error; // no /proc: where the program was started from
            return std::filesystem::current_path(error);
        }
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return std::filesystem::path(target).parent_path();
        }
        target.resize(target.size() * 2);
    }
}

bool FileExists(const std::filesystem::path& path) {
    int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace qc
