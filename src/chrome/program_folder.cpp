#include "chrome/program_folder.h"

#include "settings/atomic_file.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace qc {

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path(); // no /proc: where it started
}

std::filesystem::path dataFolderFor(const std::filesystem::path& root, bool rootWritable) {
    if (rootWritable)
        return root;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "qingchuang";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local/share/qingchuang";
}

ProgramFolder ProgramFolder::forProgram(std::filesystem::path root) {
    auto data = dataFolderFor(root, ::access(root.c_str(), W_OK) == 0);
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    return ProgramFolder(std::move(root), std::move(data));
}

ProgramFolder ProgramFolder::forRunningProgram() {
    return forProgram(executableFolder());
}

bool FileExists(const std::filesystem::path& path) {
    int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace qc
