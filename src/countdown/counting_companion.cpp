#include "countdown/counting_companion.h"

#include "countdown/countdown_keys.h"
#include "countdown/time_record.h"
#include "settings/append_file.h"
#include "settings/atomic_file.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace qc {

namespace {

bool countingOff(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), countdownkeys::kOnOff) == "1";
}

void writeCount(const ProgramFolder& folder, long long minutes) {
    WriteSetting(folder.okIni(), countdownkeys::kTimeS, std::to_string(minutes));
}

void dropSessionMark(const ProgramFolder& folder) {
    FolderLock lock(folder.dataFile(kRecordFile).parent_path());
    std::error_code ignored;
    std::filesystem::remove(sessionMarkFile(folder), ignored);
}

} // namespace

std::string recordLine(const SessionMark& mark) {
    return formatDateTime(mark.start) + " 至 " + formatDateTime(mark.last) + "  共 " +
           std::to_string(mark.minutes) + " 分钟";
}

void appendRecord(const ProgramFolder& folder, const std::string& line) {
    const std::string bytes = utf8ToGb(line) + "\r\n";
    FolderLock lock(folder.dataFile(kRecordFile).parent_path());
    const int fd =
        ::open(folder.dataFile(kRecordFile).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    appendWhole(fd, bytes);
    ::close(fd);
}

std::filesystem::path sessionMarkFile(const ProgramFolder& folder) {
    return folder.dataFile("Record.session");
}

// Three lines: start, last minute counted, minutes.
std::optional<SessionMark> loadSessionMark(const ProgramFolder& folder) {
    const std::optional<std::string> text = readWholeFile(sessionMarkFile(folder));
    if (!text)
        return std::nullopt;
    std::istringstream in(*text);
    std::string start, last, minutes;
    std::getline(in, start);
    std::getline(in, last);
    std::getline(in, minutes);
    SessionMark mark;
    const std::optional<DateTime> s = parseDateTime(start), l = parseDateTime(last);
    if (!s || !l || minutes.empty() || minutes.find_first_not_of("0123456789") != std::string::npos ||
        minutes.size() > 12)
        return std::nullopt;
    return SessionMark{*s, *l, std::stoll(minutes)};
}

void saveSessionMark(const ProgramFolder& folder, const SessionMark& mark) {
    FolderLock lock(folder.dataFile(kRecordFile).parent_path());
    replaceFile(sessionMarkFile(folder), formatDateTime(mark.start) + "\n" + formatDateTime(mark.last) +
                                             "\n" + std::to_string(mark.minutes) + "\n");
}

bool CountingCompanion::begin(const DateTime& now, long long elapsed) {
    if (const std::optional<SessionMark> cut = loadSessionMark(m_folder))
        appendRecord(m_folder, recordLine(*cut));
    dropSessionMark(m_folder);
    if (countingOff(m_folder))
        return false;
    m_begun = elapsed;
    m_mark = {now, now, 0};
    writeCount(m_folder, 0);
    saveSessionMark(m_folder, m_mark);
    return true;
}

bool CountingCompanion::tick(const DateTime& now, long long elapsed) {
    if (countingOff(m_folder)) {
        end(now, elapsed);
        // The stop resets the count; a minute written just before it must not outlast it.
        writeCount(m_folder, 0);
        return false;
    }
    const long long minutes = minutesAt(elapsed);
    if (minutes != m_mark.minutes) {
        m_mark.minutes = minutes;
        m_mark.last = now;
        writeCount(m_folder, minutes);
        saveSessionMark(m_folder, m_mark);
    }
    return true;
}

void CountingCompanion::end(const DateTime& now, long long elapsed) {
    m_mark.minutes = minutesAt(elapsed);
    m_mark.last = now;
    appendRecord(m_folder, recordLine(m_mark));
    dropSessionMark(m_folder);
}

} // namespace qc
