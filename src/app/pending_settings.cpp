#include "app/pending_settings.h"

#include "reminders/reminder_store.h"
#include "settings/atomic_file.h"

#include <iostream>
#include <string>
#include <vector>

namespace qc {

bool storeKeptWritesAtExit(const ProgramFolder& folder) {
    const KeptWrites settings = storePendingSettings(aboutASecond());
    std::vector<std::string> lost;
    for (const auto* files : {&settings.held, &settings.failed})
        for (const std::filesystem::path& file : *files)
            lost.push_back(cannotSaveMessage(file));
    if (!storePendingReminders(aboutASecond()).done())
        lost.push_back(calendarNotStored(folder));
    for (const std::string& message : lost)
        std::cerr << "qingchuang: " << message << "\n";
    return lost.empty();
}

} // namespace qc
