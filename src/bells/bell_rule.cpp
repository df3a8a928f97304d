#include "bells/bell_rule.h"

#include "bells/bell_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace k = bellkeys;

int readBellMode(const ProgramFolder& folder) {
    const long long mode =
        wholeNumber(ReadSetting(folder.okIni(), k::kLesson, k::kFangShi, k::kFangShiDefault));
    // A hand-edited number beyond int must not wrap round onto a real mode.
    return mode >= 0 && mode <= static_cast<int>(BellMode::Simple) ? static_cast<int>(mode) : 0;
}

StoredBell readStoredBell(const ProgramFolder& folder, const BellMoment& moment) {
    const auto ok = folder.okIni();
    StoredBell s;
    s.infoDetailed = ReadSetting(ok, k::kLesson, k::kInfo, k::kInfoDetailedDefault);
    s.detailed = moment.breakFlag ? ReadSetting(folder.bellIni(), k::kXiaKeSection,
                                                k::xiakeKey(moment.lesson + k::kXiakeOffset), k::kBellDefault)
                                  : ReadSetting(folder.bellIni(), k::kShangKeSection,
                                                k::shangkeKey(moment.lesson), k::kBellDefault);
    s.infoSimple = ReadSetting(ok, k::kLesson, k::kInfo, k::kSimpleDefault);
    s.shangke = ReadSetting(ok, k::kLesson, k::kShangke, k::kSimpleDefault);
    s.xiake = ReadSetting(ok, k::kLesson, k::kXiake, k::kSimpleDefault);
    s.fang = ReadSetting(ok, k::kLesson, k::kFang, k::kSimpleDefault);
    return s;
}

Bell chooseBell(int bellMode, const StoredBell& stored, const BellMoment& moment) {
    constexpr long long sound = static_cast<long long>(BellKind::Sound);
    constexpr long long text = static_cast<long long>(BellKind::Text);
    if (bellMode == static_cast<int>(BellMode::Detailed)) {
        const bool playIt = wholeNumber(stored.infoDetailed) == sound;
        return {playIt ? BellAction::Play : BellAction::Show, stored.detailed};
    }
    if (bellMode != static_cast<int>(BellMode::Simple))
        return {};
    const std::string& value = moment.dayOver     ? stored.fang
                               : moment.breakFlag ? stored.xiake
                                                  : stored.shangke;
    const long long kind = wholeNumber(stored.infoSimple);
    if (kind == sound)
        return {BellAction::Play, value};
    if (kind == text)
        return {BellAction::Show, value};
    return {};
}

void announceBell(const ProgramFolder& folder, int bellMode, const BellMoment& moment, SoundPlayer& player,
                  Notifier& notifier) {
    const Bell bell = chooseBell(bellMode, readStoredBell(folder, moment), moment);
    switch (bell.action) {
    case BellAction::Nothing:
        return;
    case BellAction::Show:
        notifier.showNotice(bell.value, kNoticeTitle);
        return;
    case BellAction::Play:
        // Stored paths are full paths; anything else ("0", a path from another machine) cannot ring.
        if (std::filesystem::path(bell.value).is_absolute() && FileExists(bell.value))
            player.play(bell.value);
        else
            notifier.showNotice(kBellSoundError, kNoticeTitle);
        return;
    }
}

} // namespace qc
