#pragma once
// Record.dat, the companion's record of computer use: lines in GB18030, read and deleted here.
#include "chrome/program_folder.h"

#include <string>
#include <vector>

namespace qc {

inline constexpr const char* kRecordFile = "Record.dat";

// ShowRecord: the file's lines in order, as written; an empty line is an empty row. A file that
// is gone or cannot be read gives no lines.
std::vector<std::string> ShowRecord(const ProgramFolder& folder);

// Deletes the file; one that is already gone is no error.
void ClearRecord(const ProgramFolder& folder);

} // namespace qc
