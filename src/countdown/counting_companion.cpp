#include "countdown/counting_companion.h"

#include "chrome/titles.h"
#include "countdown/countdown_keys.h"
#include "countdown/time_record.h"
#include "settings/append_file.h"
#include "settings/atomic_file.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qc {

namespace {

bool countingOff(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), countdownkeys::kOnOff) == "1";
}

// A soft count: rewritten every minute, it is not flushed to disk each time. The companion has no
// window: a count it cannot store goes to the session's log.
void writeCount(const ProgramFolder& folder, long long minutes) {
    if (!WriteSettings(folder.okIni(), {{countdownkeys::kTimeS, std::to_string(minutes)}}, Flush::Lazily))
        std::cerr << "dll: " << cannotSaveMessage(folder.okIni()) << "\n";
}

std::filesystem::path dataFolder(const ProgramFolder& folder) {
    return folder.dataFile(kRecordFile).parent_path();
}

// The companion has no window: what it cannot store goes to the session's log.
void reportNotAFile(const std::filesystem::path& file) {
    std::cerr << "dll: " << file.string() << "：不是普通文件，未写入。\n";
}

void reportNotStored(const std::filesystem::path& file) {
    std::cerr << "dll: 无法保存文件：" << file.string() << "\n";
}

// Record.dat open for appending and reading. A pipe, a device or a folder in its place is reported
// and left alone; the open never waits, so the folder lock is not held while blocked.
int openRecord(const std::filesystem::path& file, int create = O_CREAT) {
    const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | create | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return fd;
    if (fd >= 0 || errno == EISDIR)
        reportNotAFile(file);
    if (fd >= 0)
        ::close(fd);
    return -1;
}

long long sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

bool holdsAt(int fd, long long at, const std::string& bytes) {
    std::string found(bytes.size(), '\0');
    return ::pread(fd, found.data(), found.size(), at) == static_cast<ssize_t>(bytes.size()) &&
           found == bytes;
}

std::string recordBytes(const std::string& line) {
    return utf8ToGb(line) + "\r\n";
}

// Of one length through a session (fixed-width times, the minutes padded with zeros), so each
// minute's mark can be written over the one before.
std::string markText(const SessionMark& mark) {
    char minutes[24];
    std::snprintf(minutes, sizeof minutes, "%010lld", mark.minutes);
    std::string text = isoMoment(mark.start) + "\n" + isoMoment(mark.last) + "\n" + minutes + "\n";
    if (mark.lineAt)
        text += std::to_string(*mark.lineAt) + "\n";
    return text;
}

// Only a regular file or nothing is replaced: anything else in the mark's place is left alone.
bool writeMark(const ProgramFolder& folder, const SessionMark& mark, Flush flush) {
    const std::filesystem::path file = sessionMarkFile(folder);
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        reportNotAFile(file);
        return false;
    }
    return replaceFile(file, markText(mark), flush);
}

void dropBrokenMark(const ProgramFolder& folder) {
    std::error_code ignored;
    if (stampOf(sessionMarkFile(folder)))
        std::filesystem::remove(sessionMarkFile(folder), ignored);
}

std::optional<long long> countIn(const std::string& text) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

} // namespace

std::string recordLine(const SessionMark& mark) {
    return formatDateTime(mark.start) + " 至 " + formatDateTime(mark.last) + "  共 " +
           std::to_string(mark.minutes) + " 分钟";
}

bool appendRecord(const ProgramFolder& folder, const std::string& line) {
    const FolderLock lock(dataFolder(folder));
    if (lock.busy())
        return false;
    const int fd = openRecord(folder.dataFile(kRecordFile));
    if (fd < 0)
        return false;
    const bool stored = appendWhole(fd, recordBytes(line));
    ::close(fd);
    return stored;
}

std::filesystem::path sessionMarkFile(const ProgramFolder& folder) {
    return folder.dataFile("Record.session");
}

// Three lines: start, last minute counted, minutes; a fourth while the line is being added. Marks
// left by earlier versions hold the same lines unpadded.
std::optional<SessionMark> loadSessionMark(const ProgramFolder& folder) {
    const std::optional<std::string> text = readWholeFile(sessionMarkFile(folder));
    if (!text)
        return std::nullopt;
    std::istringstream in(*text);
    std::string start, last, minutes, lineAt;
    std::getline(in, start);
    std::getline(in, last);
    std::getline(in, minutes);
    const bool adding = static_cast<bool>(std::getline(in, lineAt));
    const std::optional<DateTime> s = parseDateTime(start), l = parseDateTime(last);
    const std::optional<long long> m = countIn(minutes), at = countIn(lineAt);
    if (!s || !l || !m || (adding && !at))
        return std::nullopt;
    return SessionMark{*s, *l, *m, at};
}

bool saveSessionMark(const ProgramFolder& folder, const SessionMark& mark) {
    const FolderLock lock(dataFolder(folder));
    if (lock.busy())
        return false;
    // In place, a minute costs one small write instead of a new file and a rename.
    return overwriteInPlace(sessionMarkFile(folder), markText(mark)) ||
           writeMark(folder, mark, Flush::Lazily);
}

bool storeSessionLine(const ProgramFolder& folder, const SessionMark& mark) {
    const FolderLock lock(dataFolder(folder));
    if (lock.busy())
        return false;
    const std::filesystem::path record = folder.dataFile(kRecordFile);
    std::error_code error;
    const bool present =
        std::filesystem::symlink_status(record, error).type() != std::filesystem::file_type::not_found;
    // Made only when the line goes in: a reader never finds it empty.
    int fd = present ? openRecord(record, 0) : -1;
    if (present && fd < 0)
        return false;
    const std::string bytes = recordBytes(recordLine(mark));
    bool stored = fd >= 0 && mark.lineAt && holdsAt(fd, *mark.lineAt, bytes);
    if (!stored) {
        // The mark says where the line goes before it goes there: a kill after the append finds it.
        SessionMark adding = mark;
        adding.lineAt = fd >= 0 ? sizeOf(fd) : 0;
        const bool marked = writeMark(folder, adding, Flush::ToDisk);
        if (marked && fd < 0)
            fd = openRecord(record);
        stored = marked && fd >= 0 && appendWhole(fd, bytes);
    }
    if (fd >= 0)
        ::close(fd);
    std::error_code ignored;
    if (stored)
        std::filesystem::remove(sessionMarkFile(folder), ignored);
    return stored;
}

void CountingCompanion::storeCutSession() {
    if (m_cut && storeLine(*m_cut))
        m_cut.reset();
}

bool CountingCompanion::storeLine(const SessionMark& mark) {
    const bool stored = storeSessionLine(m_folder, mark);
    if (!stored)
        reportNotStored(m_folder.dataFile(kRecordFile));
    return stored;
}

// A mark not stored is tried again the next minute.
void CountingCompanion::saveMark() {
    // While a cut session's line waits to be stored, its mark stays where it is.
    storeCutSession();
    if (!m_cut && !saveSessionMark(m_folder, m_mark))
        reportNotStored(sessionMarkFile(m_folder));
}

bool CountingCompanion::begin(const DateTime& now, long long elapsed) {
    {
        const FolderLock lock(dataFolder(m_folder));
        lock.removeStaleTemporaries(sessionMarkFile(m_folder));
    }
    m_cut = loadSessionMark(m_folder);
    if (!m_cut)
        dropBrokenMark(m_folder);
    storeCutSession();
    if (countingOff(m_folder))
        return false;
    m_begun = elapsed;
    m_mark = {now, now, 0, std::nullopt};
    writeCount(m_folder, 0);
    saveMark();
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
        saveMark();
    }
    return true;
}

void CountingCompanion::end(const DateTime& now, long long elapsed) {
    const long long minutes = minutesAt(elapsed);
    if (minutes != m_mark.minutes)
        writeCount(m_folder, minutes);
    m_mark.minutes = minutes;
    m_mark.last = now;
    storeCutSession();
    // A line not stored stays in its mark, for the next start.
    if (!m_cut)
        storeLine(m_mark);
}

} // namespace qc
