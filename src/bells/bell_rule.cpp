#include "bells/bell_rule.h"

#include "bells/bell_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace k = bellkeys;

int readBellMode(const ProgramFolder& folder) {
    const long long mode = wholeNumber(ReadSetting(folder.okIni(), k::kFangShi));
    // A hand-edited number beyond int must not wrap round onto a real mode.
    return mode >= 0 && mode <= static_cast<int>(BellMode::Simple) ? static_cast<int>(mode) : 0;
}

bool readRingWhileHidden(const ProgramFolder& folder) {
    return wholeNumber(ReadSetting(folder.okIni(), k::kRingWhileHidden)) == 1;
}

bool writeRingWhileHidden(const ProgramFolder& folder, bool on) {
    return WriteSetting(folder.okIni(), k::kRingWhileHidden, on ? "1" : "0");
}

StoredBell readStoredBell(const ProgramFolder& folder, int bellMode, const BellMoment& moment) {
    const auto ok = folder.okIni();
    if (bellMode == static_cast<int>(BellMode::Detailed)) {
        const auto bell = folder.bellIni();
        return {ReadSetting(ok, k::kInfo),
                moment.breakFlag
                    ? ReadSetting(bell, k::kXiaKeSection, k::xiakeKey(moment.lesson + k::kXiakeOffset),
                                  k::kBellDefault)
                    : ReadSetting(bell, k::kShangKeSection, k::shangkeKey(moment.lesson), k::kBellDefault)};
    }
    if (bellMode != static_cast<int>(BellMode::Simple))
        return {};
    const SettingKey& key = moment.dayOver ? k::kFang : moment.breakFlag ? k::kXiake : k::kShangke;
    return {ReadSetting(ok, k::kInfo), ReadSetting(ok, key)};
}

Bell chooseBell(int bellMode, const StoredBell& stored) {
    const long long kind = wholeNumber(stored.info);
    if (bellMode == static_cast<int>(BellMode::Detailed))
        return {kind == static_cast<long long>(BellKind::Sound) ? BellAction::Play : BellAction::Show,
                stored.value};
    if (bellMode != static_cast<int>(BellMode::Simple))
        return {};
    if (kind == static_cast<long long>(BellKind::Sound))
        return {BellAction::Play, stored.value};
    if (kind == static_cast<long long>(BellKind::Text))
        return {BellAction::Show, stored.value};
    return {};
}

void BellAnnouncer::announce(const BellMoment& moment) {
    const Bell bell = chooseBell(m_bellMode, readStoredBell(m_folder, m_bellMode, moment));
    switch (bell.action) {
    case BellAction::Nothing:
        return;
    case BellAction::Show:
        m_notifier.showNotice(bell.value, kNoticeTitle);
        return;
    case BellAction::Play:
        // Stored paths are full paths; anything else ("0", a path from another machine) cannot ring.
        if (std::filesystem::path(bell.value).is_absolute() && FileExists(bell.value)) {
            m_player.play(bell.value);
            if (m_words)
                m_words->showNotice(momentStatus(moment), kNoticeTitle);
        } else {
            soundFailed();
        }
        return;
    }
}

void BellAnnouncer::soundFailed() {
    m_notifier.showNotice(kBellSoundError, kNoticeTitle);
}

} // namespace qc
