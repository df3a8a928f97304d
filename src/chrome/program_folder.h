#pragma once
// The folder that holds the program: its sounds, pictures and companions are looked for there, and
// so are the files it writes (ok.ini, Bell.ini, Calendar.dat, Record.dat, …) while the folder can be
// written. An installed program's folder cannot: its files are then kept in the user's data folder.
#include <filesystem>
#include <string_view>

namespace qc {

class ProgramFolder {
public:
    // Files written go to `data`; by default the program folder itself (the portable layout).
    explicit ProgramFolder(std::filesystem::path root, std::filesystem::path data = {})
        : m_root(std::move(root)), m_data(data.empty() ? m_root : std::move(data)) {}
    // The folder of an installed or a portable program, with the data folder its writability decides.
    static ProgramFolder forProgram(std::filesystem::path root);
    // The same for the folder of the running program's own file (every program of the set uses it).
    static ProgramFolder forRunningProgram();

    const std::filesystem::path& root() const { return m_root; }
    // A file of the program by its name relative to the folder, "/" separated ("skin/voicemask.bmp").
    std::filesystem::path file(std::string_view relative) const { return m_root / relative; }
    // A file the program writes ("Calendar.dat").
    std::filesystem::path dataFile(std::string_view name) const { return m_data / name; }
    std::filesystem::path okIni() const { return dataFile("ok.ini"); }
    std::filesystem::path bellIni() const { return dataFile("Bell.ini"); }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_data;
};

// Where the files written live: the program folder when it can be written, else
// $XDG_DATA_HOME/qingchuang (default ~/.local/share/qingchuang).
std::filesystem::path dataFolderFor(const std::filesystem::path& root, bool rootWritable);

// The folder of the running program's own file, as the bytes the kernel holds for it: a name in any
// encoding (a GBK name unpacked from an archive made under Windows) reaches the same folder.
std::filesystem::path executableFolder();

// True when the path names a regular file that can be opened for reading (not a folder, pipe or device).
bool FileExists(const std::filesystem::path& path);

} // namespace qc
