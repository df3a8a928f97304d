/*
 * Handles settings and reminder writes that could not reach the data folder. At start,
 * takeKeptAside looks for ".kept" files next to the calendar file and stores each into its target.
 * settleKeptWrites stores what is still pending, sets aside what cannot be stored, and returns
 * messages for whatever is left. storeKeptWritesAtExit runs settleKeptWrites and reports its
 * messages on standard error.
 */
#include "app/pending_settings.h"

#include "reminders/reminder_store.h"

#include <iostream>
#include <system_error>

namespace qc {

namespace {

std::string notTakenMessage(const std::filesystem::path& aside, const std::filesystem::path& file) {
    return "上次退出前确认的内容还暂存在 " + aside.string() + "，无法存入 " + file.string() +
           "，下次启动时再试。";
}

} // namespace

std::vector<std::string> takeKeptAside(const ProgramFolder& folder) {
    std::vector<std::string> messages;
    const std::filesystem::path calendar = calendarFile(folder);
    std::error_code error;
    // With the error_code overloads, a missing or unreadable folder, or a failure partway through,
    // ends the scan without an exception and keeps the messages gathered so far.
    for (std::filesystem::directory_iterator entry(calendar.parent_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::filesystem::path& aside = entry->path();
        if (aside.extension() != ".kept")
            continue;
        // The target is the aside file's name without ".kept", in the same folder: "a.ini.kept" is
        // stored into "a.ini".
        const std::filesystem::path file = aside.parent_path() / aside.stem();
        // Only the calendar file goes through the reminders path; every other ".kept" file is
        // treated as settings.
        const bool taken = file == calendar ? takeRemindersAside(folder) : takeSettingsAside(file);
        if (!taken)
            messages.push_back(notTakenMessage(aside, file));
    }
    return messages;
}

std::vector<std::string> settleKeptWrites(const ProgramFolder& folder) {
    std::vector<std::string> lost;
    // Stored now if the folder lets them; the rest set aside.
    [[maybe_unused]] const KeptWrites left = storePendingSettings();
    for (const std::filesystem::path& file : setKeptSettingsAside())
        lost.push_back(cannotSaveMessage(file));
    // The reminders add one message only when they could neither be stored nor set aside.
    if (!storePendingReminders().done() && !setKeptRemindersAside())
        lost.push_back(calendarNotStored(folder));
    return lost;
}

bool storeKeptWritesAtExit(const ProgramFolder& folder) {
    const std::vector<std::string> lost = settleKeptWrites(folder);
    for (const std::string& message : lost)
        std::cerr << "qingchuang: " << message << "\n";
    return lost.empty();
}

} // namespace qc
