#pragma once
// The settings writes kept while another program held the data folder, tried again on each beat
// before the reminder check. Kept values that cannot be stored (a full disk) stay kept and are told
// once, until a try stores them or only waits for the folder again.
#include "chrome/beat.h"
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

} // namespace qc
