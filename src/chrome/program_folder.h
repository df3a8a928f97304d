#pragma once
// The folder that holds the program: every data, sound and picture file is looked for there.
#include <filesystem>
#include <string_view>

namespace qc {

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_root; }
    // A file by its name relative to the folder, "/" separated ("skin/voicemask.bmp").
    std::filesystem::path file(std::string_view relative) const { return m_root / relative; }
    std::filesystem::path okIni() const { return file("ok.ini"); }
    std::filesystem::path bellIni() const { return file("Bell.ini"); }

private:
    std::filesystem::path m_root;
};

// The folder of the running program's own file, as the bytes the kernel holds for it: a name in any
// encoding (a GBK name unpacked from an archive made under Windows) reaches the same folder.
std::filesystem::path executableFolder();

// True when the path names a regular file that can be opened for reading (not a folder, pipe or device).
bool FileExists(const std::filesystem::path& path);

} // namespace qc
