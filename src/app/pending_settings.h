#pragma once
// The settings writes kept while another program held the data folder, tried again on each beat
// before the reminder check. Kept values that cannot be stored (a full disk) stay kept and are told
// once, until a try stores them or only waits for the folder again.
#include "chrome/beat.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "chrome/titles.h"
#include "settings/ini_file.h"

#include <utility>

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

// At exit, what is still kept (settings and reminders) is stored if the data folder lets go within
// about a second. What cannot be stored is lost with the process: it is said on standard error, and
// the result is false.
[[nodiscard]] bool storeKeptWritesAtExit(const ProgramFolder& folder);

} // namespace qc
