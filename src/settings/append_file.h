#pragma once
// Appending records to a store of lines (Calendar.dat, Record.dat): a record lands whole or not at all.
#include <string>

namespace qc {

// Writes the bytes at the end of the file open for appending; when they cannot all be written (a
// full disk, a size limit) the file is cut back to its old end, so no half record stays. False then.
// One write as a rule: a reader sees the whole record or none of it.
[[nodiscard]] bool appendWhole(int fd, const std::string& bytes);

} // namespace qc
