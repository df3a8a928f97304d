#pragma once
// Start at logon on a Linux desktop: one XDG autostart entry per name, "<name>.desktop" in the
// user's autostart folder, starting exactly one program file.
#include "chrome/seams.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// $XDG_CONFIG_HOME/autostart, else ~/.config/autostart; empty when neither is set.
std::filesystem::path userAutostartFolder();
// Where a link with a UTF-8 name to a program folder of another encoding is kept:
// $XDG_DATA_HOME/qingchuang, else ~/.local/share/qingchuang; empty when neither is set.
std::filesystem::path userLinkFolder();

// The program path as one argument of a desktop entry's Exec key: quoted, with the characters the
// Exec rules reserve escaped, then escaped again as a string value, so that whatever the folder's
// name holds the desktop starts that one file with no arguments.
std::string desktopExecArgument(std::string_view program);

// The desktop entry text that starts `program` (UTF-8); TryExec names it too, so an entry whose
// program was removed is skipped.
std::string autostartEntryText(std::string_view displayName, std::string_view program);

class XdgAutostartEntries final : public AutostartEntries {
public:
    explicit XdgAutostartEntries(std::filesystem::path folder = userAutostartFolder(),
                                 std::filesystem::path linkFolder = userLinkFolder())
        : m_folder(std::move(folder)), m_linkFolder(std::move(linkFolder)) {}

    // A program in a folder whose name is not UTF-8 (GBK from an archive) is started through a link
    // "program" in the link folder, since an entry must be UTF-8.
    [[nodiscard]] bool write(const std::string& name, const std::string& displayName,
                             const std::string& program) override;
    [[nodiscard]] bool remove(const std::string& name) override;

    std::filesystem::path entryFile(const std::string& name) const { return m_folder / (name + ".desktop"); }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_linkFolder;
};

} // namespace qc
