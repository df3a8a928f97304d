#pragma once
// The settings writes kept while another program held the data folder, tried again on each beat
// before the reminder check. Kept values that cannot be stored (a full disk) stay kept and are told
// once, until a try stores them or only waits for the folder again.
#include "chrome/beat.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "chrome/titles.h"
#include "settings/ini_file.h"

#include <string>
#include <utility>
#include <vector>

namespace qc {

class PendingSettings final : public Beat {
public:
    explicit PendingSettings(QueuedNotifier& notifier) : m_notifier(notifier) {}
    void beat() override {
        const KeptWrites left = storePendingSettings();
        if (left.failed.empty())
            m_told = false;
        if (left.failed.empty() || std::exchange(m_told, true))
            return;
        for (const std::filesystem::path& file : left.failed)
            m_notifier.showNotice(cannotSaveMessage(file), kNoticeTitle);
    }

private:
    QueuedNotifier& m_notifier;
    bool m_told = false;
};

// At the start, before anything reads the data folder: what an earlier run set aside (settings and
// reminders it could not store before it ended) is written now, or kept while the folder is held.
// The messages of what could not be: it stays aside for the next start.
[[nodiscard]] std::vector<std::string> takeKeptAside(const ProgramFolder& folder);

// Without waiting for the folder: what is still kept is stored, else set aside for takeKeptAside.
// The messages of what could be neither (a full disk): it stays kept, in memory only.
[[nodiscard]] std::vector<std::string> settleKeptWrites(const ProgramFolder& folder);

// At exit, settleKeptWrites: what would be lost with the process is said on standard error, and
// the result is false.
[[nodiscard]] bool storeKeptWritesAtExit(const ProgramFolder& folder);

} // namespace qc
