#include "chrome/autostart_entries.h"

#include "chrome/program_folder.h"
#include "settings/atomic_file.h"

#include <cstdlib>
#include <system_error>

namespace qc {

std::filesystem::path userAutostartFolder() {
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::filesystem::path(config) / "autostart";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".config" / "autostart";
}

namespace {

// Inside a quoted Exec argument these four take a backslash; "%" would start a field code.
std::string quoteExecArgument(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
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
    return escapeStringValue(quoteExecArgument(program));
}

std::string autostartEntryText(std::string_view displayName, std::string_view program) {
    std::string text = "[Desktop Entry]\nType=Application\nName=" + escapeStringValue(displayName) +
                       "\nExec=" + desktopExecArgument(program) + "\n";
    const auto icon = std::filesystem::path(program).parent_path() / "qingchuang.png";
    if (FileExists(icon))
        text += "Icon=" + escapeStringValue(icon.string()) + "\n";
    return text + "NoDisplay=false\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

void XdgAutostartEntries::write(const std::string& name, const std::string& displayName,
                                const std::string& program) {
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
    replaceFile(entryFile(name), autostartEntryText(displayName, program));
}

void XdgAutostartEntries::remove(const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove(entryFile(name), ignored);
}

} // namespace qc
