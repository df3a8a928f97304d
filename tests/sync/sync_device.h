/*
 * Holds a temporary program folder for one computer of a sync test. write turns UTF-8 lines into
 * the stored encoding with CRLF ends, and lines reads them back sorted, so comparisons ignore
 * order.
 */
#pragma once
// One computer in a sync test: its program folder, Calendar.dat written and read as UTF-8 lines,
// and the UIDs it makes.
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "settings/stored_lines.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qc::test {

struct Device {
    TempFolder dir;
    ProgramFolder folder{dir.path()};
    int uids = 0;
    std::string name;

    explicit Device(std::string n = "pc") : name(std::move(n)) {}

    void write(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += utf8ToGb(line) + "\r\n";
        writeBytes(calendarFile(folder), bytes);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        const std::string bytes = readBytes(calendarFile(folder));
        for (std::string_view line : storedLines(bytes))
            out.push_back(gbToUtf8(line));
        std::sort(out.begin(), out.end());
        return out;
    }
    void closeShown(const std::string& line) {
        // ASSERT stops only this function on failure, so the caller's following checks still run.
        ASSERT_EQ(removeStoredLine(folder, utf8ToGb(line)), Removal::Done);
    }
    // UIDs run name-1, name-2 and so on; the lambda holds this, so the Device must outlive it.
    std::function<std::string()> uidMaker() {
        return [this] { return name + "-" + std::to_string(++uids); };
    }
};

} // namespace qc::test
