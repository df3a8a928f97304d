#pragma once
// The lines of a store of lines (Calendar.dat, Record.dat), as views into its bytes.
#include <string_view>
#include <vector>

namespace qc {

// The lines of a stored file, without their line ends; a last line without one counts too.
std::vector<std::string_view> storedLines(std::string_view bytes);

} // namespace qc
