/*
 * Looks through the arguments for --help or --version before any window is needed, and checks
 * whether the environment names a display.
 */
#include "chrome/command_line.h"

#include <cstdlib>
#include <string>

namespace qc {

bool displayNamed() {
    // Any one of these three variables, if set and not empty, counts as a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && value[0] != '\0')
            return true;
    return false;
}

std::string_view programVersion() {
    // QC_VERSION must be defined as a string when this file is compiled.
    return QC_VERSION;
}

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view program,
                                     std::string_view purpose, std::ostream& out) {
    // The first --help, -h or --version found decides the output; all other arguments are passed
    // over.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            out << "用法：" << program << " [--help] [--version]\n"
                << purpose << "\n\n"
                << "  -h, --help     显示本说明并退出\n"
                << "      --version  显示版本并退出\n";
            return 0;
        }
        if (argument == "--version") {
            out << program << ' ' << programVersion() << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace qc
