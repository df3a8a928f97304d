#pragma once
// --help and --version of the three programs, answered before anything needs a display.
#include <optional>
#include <ostream>
#include <string_view>

namespace qc {

inline constexpr const char* kNoDisplay = "无法连接到显示器";

// Whether the environment names a display (X, Wayland, or a Qt platform set by hand). A program
// that holds no window system until later tells a missing one at its start.
bool displayNamed();

// The version of the package the programs come from.
std::string_view programVersion();

// Prints the usage (`program` and what it does) for --help or -h, the version for --version, and
// gives the exit status then; nothing when the program is to run. Other arguments are left alone.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view program,
                                     std::string_view purpose, std::ostream& out);

} // namespace qc
