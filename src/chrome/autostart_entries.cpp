/*
 * Writes and removes XDG autostart desktop entries for the program. The folders come from the XDG
 * variables or from HOME. A program path that is not UTF-8 is reached through a symlink to its
 * folder under the link folder. The entry text escapes the path twice, first as a quoted Exec
 * argument and then as a string value. write prints a message to standard error and fails when
 * either path cannot be found, and otherwise replaces the entry file whole.
 */
#include "chrome/autostart_entries.h"

#include "chrome/program_folder.h"
#include "settings/atomic_file.h"
#include "settings/gb18030.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <system_error>

namespace qc {

namespace {

// $<variable>/<below>, else $HOME/<inHome>/<below>; a relative value is invalid and ignored.
// Without either there is no such folder: never one under the current directory.
std::filesystem::path userFolder(const char* variable, const std::filesystem::path& inHome,
                                 const std::filesystem::path& below) {
    // Only absolute values count; for example, XDG_CONFIG_HOME=rel falls back to
    // $HOME/.config/autostart.
    if (const char* set = std::getenv(variable); set && set[0] == '/')
        return std::filesystem::path(set) / below;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / inHome / below;
    // An empty path, which write checks before writing anything.
    return {};
}

// The program as a UTF-8 path: itself, or the same file through a link to its folder.
std::optional<std::filesystem::path> utf8Program(const std::filesystem::path& program,
                                                 const std::filesystem::path& linkFolder) {
    if (isUtf8(program.native()))
        return program;
    if (linkFolder.empty() || !isUtf8(linkFolder.native()))
        return std::nullopt;
    std::error_code error;
    // Each error_code call clears error on success, so only the symlink's outcome is tested below.
    std::filesystem::create_directories(linkFolder, error);
    const std::filesystem::path link = linkFolder / "program", work = linkFolder / ".program.link";
    // The link is made under a work name and then renamed onto program, so an existing link is
    // replaced in one step.
    std::filesystem::remove(work, error);
    std::filesystem::create_directory_symlink(program.parent_path(), work, error);
    if (error || std::rename(work.c_str(), link.c_str()) != 0)
        return std::nullopt;
    // The path through the link; for example, a program /opt/x/app gives <link
    // folder>/program/app.
    return link / program.filename();
}

} // namespace

std::filesystem::path userAutostartFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config", "autostart");
}

std::filesystem::path userLinkFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share", "qingchuang");
}

namespace {

// Inside a quoted Exec argument these four take a backslash; "%" would start a field code.
std::string quoteExecArgument(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        // For example, a"b becomes "a\"b", and a % is written as %%.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

// The escapes of a string value, which the desktop undoes before it reads the Exec rules.
std::string escapeStringValue(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string desktopExecArgument(std::string_view program) {
    // Quotes first and string-escapes second, so every backslash the quoting added is doubled in
    // the file.
    return escapeStringValue(quoteExecArgument(program));
}

std::string autostartEntryText(std::string_view displayName, std::string_view program) {
    std::string text = "[Desktop Entry]\nType=Application\nName=" + escapeStringValue(displayName) +
                       "\nExec=" + desktopExecArgument(program) + "\nTryExec=" + escapeStringValue(program) +
                       "\n";
    const auto icon = std::filesystem::path(program).parent_path() / "qingchuang.png";
    // The Icon line is added only when qingchuang.png sits next to the program.
    if (FileExists(icon))
        text += "Icon=" + escapeStringValue(icon.string()) + "\n";
    return text + "NoDisplay=false\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

bool XdgAutostartEntries::write(const std::string& name, const std::string& displayName,
                                const std::string& program) {
    if (m_folder.empty()) {
        std::cerr << "qingchuang: HOME and XDG_CONFIG_HOME are not set: no autostart entry \"" << name
                  << "\" written.\n";
        return false;
    }
    const std::optional<std::filesystem::path> started = utf8Program(program, m_linkFolder);
    if (!started) {
        std::cerr << "qingchuang: no UTF-8 path to " << program << ": no autostart entry \"" << name
                  << "\" written.\n";
        return false;
    }
    std::error_code ignored;
    // Errors in creating the folder are ignored; the result of replaceFile decides what write
    // returns.
    std::filesystem::create_directories(m_folder, ignored);
    return replaceFile(entryFile(name), autostartEntryText(displayName, started->native()));
}

bool XdgAutostartEntries::remove(const std::string& name) {
    std::error_code error;
    std::filesystem::remove(entryFile(name), error);
    // Success means no entry remains, so removing a missing entry also returns true;
    // symlink_status checks the link itself rather than its target.
    return std::filesystem::symlink_status(entryFile(name), error).type() ==
           std::filesystem::file_type::not_found;
}

} // namespace qc
