/*
 * Turns the stored bell settings into what one bell does, reading them afresh at every moment.
 * readStoredBell chooses the mode and reads INFO and the moment's value from ok.ini or Bell.ini.
 * chooseBell maps that onto Play, Show or Nothing. BellAnnouncer::announce chains the two and then
 * plays, shows, or reports a failed sound. The HiddenRing flag is read and written here as well.
 */
#include "bells/bell_rule.h"

#include "bells/bell_keys.h"
#include "bells/bell_store.h"
#include "bells/sound_path.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace k = bellkeys;

namespace {

constexpr int asNumber(BellMode mode) {
    return static_cast<int>(mode);
}

// The simple value of a moment, in the order the settings keep them: shangke, xiake, fang.
std::size_t simpleValue(const BellMoment& moment) {
    // dayOver takes precedence over breakFlag, so the last end of the day picks fang even inside a
    // break. The index matches the keys array in readStoredBell and the order of simpleDefaults.
    return moment.dayOver ? 2 : moment.breakFlag ? 1 : 0;
}

} // namespace

std::optional<int> readBellMode(const ProgramFolder& folder) {
    const std::string stored = ReadSetting(folder.okIni(), k::kFangShi);
    // Comparing against the line-break fallback is what tells a never-written FangShi from any
    // stored value.
    if (stored == k::kFangShi.fallback)
        return std::nullopt;
    const long long mode = wholeNumber(stored);
    // A hand-edited number beyond int must not wrap round onto a real mode.
    return mode >= 0 && mode <= asNumber(BellMode::Simple) ? static_cast<int>(mode) : 0;
}

bool readRingWhileHidden(const ProgramFolder& folder) {
    return wholeNumber(ReadSetting(folder.okIni(), k::kRingWhileHidden)) == 1;
}

bool writeRingWhileHidden(const ProgramFolder& folder, bool on) {
    return WriteSetting(folder.okIni(), k::kRingWhileHidden, on ? "1" : "0");
}

StoredBell readStoredBell(const ProgramFolder& folder, const BellMoment& moment) {
    const std::optional<int> mode = readBellMode(folder);
    // Before anything was stored: simple mode, INFO "1" (sound), and the program's own sound for
    // the moment.
    if (!mode)
        return {asNumber(BellMode::Simple), std::to_string(static_cast<int>(BellKind::Sound)),
                simpleDefaults(folder, BellKind::Sound)[simpleValue(moment)]};
    const auto ok = folder.okIni();
    if (*mode == asNumber(BellMode::Detailed)) {
        const auto bell = folder.bellIni();
        return {*mode, ReadSetting(ok, k::kInfo),
                moment.breakFlag
                    ? ReadSetting(bell, k::kXiaKeSection, k::xiakeKey(moment.lesson + k::kXiakeOffset),
                                  k::kBellDefault)
                    : ReadSetting(bell, k::kShangKeSection, k::shangkeKey(moment.lesson), k::kBellDefault)};
    }
    // Mode 0 returns empty info and value, which chooseBell turns into Nothing.
    if (*mode != asNumber(BellMode::Simple))
        return {*mode, {}, {}};
    const SettingKey* keys[] = {&k::kShangke, &k::kXiake, &k::kFang};
    return {*mode, ReadSetting(ok, k::kInfo), ReadSetting(ok, *keys[simpleValue(moment)])};
}

Bell chooseBell(const StoredBell& stored) {
    const long long kind = wholeNumber(stored.info);
    // In detailed mode any kind other than sound shows text, a missing INFO (0) included. Simple
    // mode needs INFO to be exactly 1 or 2.
    if (stored.mode == asNumber(BellMode::Detailed))
        return {kind == static_cast<long long>(BellKind::Sound) ? BellAction::Play : BellAction::Show,
                stored.value};
    if (stored.mode != asNumber(BellMode::Simple))
        return {};
    if (kind == static_cast<long long>(BellKind::Sound))
        return {BellAction::Play, stored.value};
    if (kind == static_cast<long long>(BellKind::Text))
        return {BellAction::Show, stored.value};
    return {};
}

void BellAnnouncer::announce(const BellMoment& moment) {
    const Bell bell = chooseBell(readStoredBell(m_folder, moment));
    switch (bell.action) {
    case BellAction::Nothing:
        return;
    case BellAction::Show:
        m_notifier.showNotice(bell.value, kNoticeTitle);
        return;
    case BellAction::Play:
        // Stored paths are full paths; anything else ("0", a path from another machine) cannot ring.
        if (const std::filesystem::path file = soundFile(bell.value);
            file.is_absolute() && FileExists(file)) {
            m_player.play(file.native());
            // The status words go out only after the sound was started, and only when alsoInWords
            // was called.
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
