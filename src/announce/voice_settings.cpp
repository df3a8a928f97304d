#include "announce/voice_settings.h"

#include "announce/voice_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

namespace qc {

namespace {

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
