#pragma once
// A program folder with a Calendar.dat written and read as UTF-8 lines, a fake clock and a popup
// that records what it showed, can act while it is "open" and can be held open.
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qc::test {

class ActingNotifier final : public ClosingNotifier {
public:
    void showNotice(const std::string& message, const std::string& title,
                    std::function<void()> closed) override {
        shown.push_back(message);
        titles.push_back(title);
        if (whileOpen)
            whileOpen();
        popups.opened(std::move(closed));
    }
    std::vector<std::string> shown;
    std::vector<std::string> titles;
    std::function<void()> whileOpen;
    HeldPopups popups;
};

class ReminderFixture : public ::testing::Test {
protected:
    void writeStore(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += utf8ToGb(line) + end;
        writeBytes(calendarFile(folder), bytes);
    }
    std::vector<std::string> storeLines() const {
        std::vector<std::string> lines;
        std::string bytes = readBytes(calendarFile(folder));
        for (std::string_view line : storedLines(bytes))
            lines.push_back(gbToUtf8(line));
        return lines;
    }

    TempFolder dir;
    ProgramFolder folder{dir.path()};
    FakeClock clock{DateTime{2003, 5, 6, 9, 30, 0}};
    ActingNotifier popup;
    ReminderCheck check{folder, clock, popup};
};

} // namespace qc::test
