#include "chrome/program_folder.h"

#include "settings/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace qc {

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path(); // no /proc: where it started
}

std::optional<std::filesystem::path> homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::nullopt;
}

std::optional<std::filesystem::path> dataFolderFor(const std::filesystem::path& root, bool rootWritable) {
    if (rootWritable)
        return root;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "qingchuang";
    if (std::optional<std::filesystem::path> home = homeFolder())
        return *home / ".local/share/qingchuang";
    return std::nullopt;
}

ProgramFolder ProgramFolder::forProgram(std::filesystem::path root) {
    std::optional<std::filesystem::path> data = dataFolderFor(root, ::access(root.c_str(), W_OK) == 0);
    if (!data) {
        // Written under whatever folder the program was started from, the files would be lost to it.
        std::cerr << program_invocation_short_name << ": " << noDataFolderMessage(root) << "\n";
        std::exit(1);
    }
    std::error_code ignored;
    std::filesystem::create_directories(*data, ignored);
    return ProgramFolder(std::move(root), std::move(*data));
}

ProgramFolder ProgramFolder::forRunningProgram() {
    // Past the file-size limit a write would end the program midway through a store (the sound
    // library's shared memory first); ignored, the write fails (EFBIG) and its store tells it.
    std::signal(SIGXFSZ, SIG_IGN);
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
