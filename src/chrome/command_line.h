#pragma once
// --help and --version of the three programs, answered before anything needs a display.
#include <optional>
#include <ostream>
#include <string_view>

namespace qc {

// The version of the package the programs come from.
std::string_view programVersion();

// Prints the usage (`program` and what it does) for --help or -h, the version for --version, and
// gives the exit status then; nothing when the program is to run. Other arguments are left alone.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view program,
                                     std::string_view purpose, std::ostream& out);

} // namespace qc
