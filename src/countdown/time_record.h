#pragma once
// Record.dat, the companion's record of computer use: lines in GB18030, read and deleted here.
#include "chrome/program_folder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

inline constexpr const char* kRecordFile = "Record.dat";

// The lines of a file as stored (GB18030), in order, left undecoded: a viewer decodes the rows it
// shows. An empty line is an empty row.
class RecordLines {
public:
    explicit RecordLines(std::string bytes = {});
    std::size_t size() const { return m_lines.size(); }
    std::string_view operator[](std::size_t row) const { return m_lines[row]; }
    // Bytes of the longest line: a full-width character takes two, a half-width one.
    std::size_t longest() const { return m_longest; }

private:
    std::unique_ptr<const std::string> m_bytes; // where the lines point, moved with them
    std::vector<std::string_view> m_lines;
    std::size_t m_longest = 0;
};

// Deletes the file; one that is already gone is no error. False, the file kept, while another
// program holds the folder: the window does not wait for it.
[[nodiscard]] bool ClearRecord(const ProgramFolder& folder);

} // namespace qc
