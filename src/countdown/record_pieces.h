#pragma once
// Record.dat read a piece at a time, each ending on a whole line: a viewer shows the first lines at
// once and takes the rest as they are read, so a record of years never holds its window.
#include "countdown/time_record.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qc {

class RecordPieces {
public:
    // A file that is gone, cannot be read or is no regular file has no pieces.
    explicit RecordPieces(const std::filesystem::path& file);
    ~RecordPieces();
    RecordPieces(const RecordPieces&) = delete;
    RecordPieces& operator=(const RecordPieces&) = delete;

    // The next whole lines, from about `bytes` read (a longer line comes whole); none once the
    // file is over or a read fails.
    std::optional<RecordLines> next(std::size_t bytes);

private:
    int m_fd = -1;
    std::string m_rest; // the start of a line whose end is not read yet
};

} // namespace qc
