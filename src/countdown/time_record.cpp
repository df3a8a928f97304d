#include "countdown/time_record.h"

#include "settings/atomic_file.h"
#include "settings/gb18030.h"

namespace qc {

std::vector<std::string> ShowRecord(const ProgramFolder& folder) {
    const std::string text = gbToUtf8(readWholeFile(folder.dataFile(kRecordFile)).value_or(std::string()));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

void ClearRecord(const ProgramFolder& folder) {
    // Under the lock the companion appends under, so no line is half gone.
    FolderLock lock(folder.dataFile(kRecordFile).parent_path());
    std::error_code ignored;
    std::filesystem::remove(folder.dataFile(kRecordFile), ignored);
}

} // namespace qc
