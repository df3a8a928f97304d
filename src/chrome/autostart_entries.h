#pragma once
// Start at logon on a Linux desktop: one XDG autostart entry per name, "<name>.desktop" in the
// user's autostart folder, starting exactly one program file.
#include "chrome/seams.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
std::filesystem::path userAutostartFolder();

// The program path as one argument of a desktop entry's Exec key: quoted, with the characters the
// Exec rules reserve escaped, then escaped again as a string value, so that whatever the folder's
// name holds the desktop starts that one file with no arguments.
std::string desktopExecArgument(std::string_view program);

// The desktop entry text that starts `program` (UTF-8).
std::string autostartEntryText(std::string_view displayName, std::string_view program);

class XdgAutostartEntries final : public AutostartEntries {
public:
    explicit XdgAutostartEntries(std::filesystem::path folder = userAutostartFolder())
        : m_folder(std::move(folder)) {}

    void write(const std::string& name, const std::string& displayName, const std::string& program) override;
    void remove(const std::string& name) override;

    std::filesystem::path entryFile(const std::string& name) const { return m_folder / (name + ".desktop"); }

private:
    std::filesystem::path m_folder;
};

} // namespace qc
