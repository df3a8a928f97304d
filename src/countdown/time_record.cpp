#include "countdown/time_record.h"

#include "settings/atomic_file.h"
#include "settings/stored_lines.h"

#include <algorithm>

namespace qc {

RecordLines::RecordLines(std::string bytes)
    : m_bytes(std::make_unique<const std::string>(std::move(bytes))), m_lines(storedLines(*m_bytes)) {
    for (std::string_view line : m_lines)
        m_longest = std::max(m_longest, line.size());
}

bool ClearRecord(const ProgramFolder& folder) {
    // Under the lock the companion appends under, so no line is half gone.
    FolderLock lock(folder.dataFile(kRecordFile).parent_path(), kTryOnce);
    if (lock.busy())
        return false;
    std::error_code ignored;
    std::filesystem::remove(folder.dataFile(kRecordFile), ignored);
    return true;
}

} // namespace qc
