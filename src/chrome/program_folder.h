#pragma once
// The folder that holds the program: its sounds, pictures and companions are looked for there, and
// so are the files it writes (ok.ini, Bell.ini, Calendar.dat, Record.dat, …) while the folder can be
// written. An installed program's folder cannot: its files are then kept in the user's data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

class ProgramFolder {
public:
    // Files written go to `data`; by default the program folder itself (the portable layout).
    explicit ProgramFolder(std::filesystem::path root, std::filesystem::path data = {})
        : m_root(std::move(root)), m_data(data.empty() ? m_root : std::move(data)) {}
    // The folder of an installed or a portable program, with the data folder its writability decides;
    // the program ends, saying why, when that folder cannot be found.
    static ProgramFolder forProgram(std::filesystem::path root);
    // The same for the folder of the running program's own file: the start of every program of the
    // set, which also makes a write past the file-size limit (ulimit -f) fail rather than end it.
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

// The user's home folder: HOME when it is a full path, else the one the password database gives
// the user; nothing when neither is.
std::optional<std::filesystem::path> homeFolder();

// Where the files written live: the program folder when it can be written, else
// $XDG_DATA_HOME/qingchuang (default ~/.local/share/qingchuang, the home as homeFolder() finds it).
// Nothing when there is no such place: forProgram then says so and ends the program.
std::optional<std::filesystem::path> dataFolderFor(const std::filesystem::path& root, bool rootWritable);
inline std::string noDataFolderMessage(const std::filesystem::path& root) {
    return "程序文件夹 " + root.string() +
           " 不能写入，又找不到用户的主文件夹（HOME "
           "未设置或不是完整路径），设置和记录无处保存，程序没有启动。";
}

// The folder of the running program's own file, as the bytes the kernel holds for it: a name in any
// encoding (a GBK name unpacked from an archive made under Windows) reaches the same folder.
std::filesystem::path executableFolder();

// True when the path names a regular file that can be opened for reading (not a folder, pipe or device).
bool FileExists(const std::filesystem::path& path);

} // namespace qc
