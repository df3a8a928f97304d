#include "announce/voice_settings.h"

#include "announce/voice_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace {

std::string tag(int value) {
    return std::to_string(value);
}

long long storedNumber(const ProgramFolder& folder, const SettingKey& key) {
    return wholeNumber(ReadSetting(folder.okIni(), key));
}

} // namespace

bool IsRunAtLogon(const ProgramFolder& folder) {
    return storedNumber(folder, voicekeys::kRunWin) == 1;
}

bool IsLoad(const ProgramFolder& folder) {
    const long long saved = storedNumber(folder, voicekeys::kSaveVoice);
    return saved == 1 || saved == 2;
}

bool IsZhengDian(const ProgramFolder& folder) {
    return storedNumber(folder, voicekeys::kSaveVoice) == 1;
}

HourBoxes storedHours(const ProgramFolder& folder) {
    HourBoxes boxes;
    tickFromCheckVal(boxes, ReadSetting(folder.okIni(), voicekeys::kCheckVal),
                     storedNumber(folder, voicekeys::kCheckNum));
    return boxes;
}

OutputKind storedKind(const ProgramFolder& folder) {
    return storedNumber(folder, voicekeys::kOption2) == 1 ? OutputKind::Voice : OutputKind::Text;
}

bool SaveVoice(const ProgramFolder& folder, const VoiceSettings& settings) {
    std::vector<SettingChange> changes{{voicekeys::kRunWin, tag(static_cast<int>(settings.runPlace))}};
    if (settings.mode == AnnounceMode::Off) {
        changes.insert(
            changes.end(),
            {{voicekeys::kSaveVoice, ""}, {voicekeys::kCheckVal, ""}, {voicekeys::kCheckNum, "0"}});
        return WriteSettings(folder.okIni(), changes);
    }
    const std::string mode = tag(static_cast<int>(settings.mode));
    changes.emplace_back(voicekeys::kSaveVoice, mode);
    const bool chosenHours = settings.mode == AnnounceMode::ChosenHours;
    if (chosenHours) {
        const std::vector<int> hours = addCheck(settings.hours);
        changes.emplace_back(voicekeys::kCheckVal, joinHours(hours));
        changes.emplace_back(voicekeys::kCheckNum, tag(static_cast<int>(hours.size())));
    }
    changes.emplace_back(voicekeys::kOption1, mode);
    changes.emplace_back(voicekeys::kOption2, tag(static_cast<int>(settings.kind)));
    if (chosenHours)
        changes.emplace_back(voicekeys::kAllSaveCheck, allSaveCheckText(settings.hours));
    return WriteSettings(folder.okIni(), changes);
}

std::optional<VoiceStart> startUpAnnouncement(const ProgramFolder& folder) {
    if (IsRunAtLogon(folder))
        return std::nullopt;
    switch (storedNumber(folder, voicekeys::kSaveVoiceAtStart)) {
    case 1:
        return VoiceStart{1, {}};
    case 2:
        return VoiceStart{2, storedHours(folder)};
    default:
        return std::nullopt;
    }
}

} // namespace qc
