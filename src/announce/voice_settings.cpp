/*
 * Reads the Voice keys of ok.ini into one StoredVoice, writes the window's choices back as one
 * batch of changes, and decides from the stored keys whether start-up creates the hidden
 * announcement window.
 */
#include "announce/voice_settings.h"

#include "announce/voice_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"
#include "settings/parsed_file_cache.h"

namespace qc {

namespace {

std::string tag(int value) {
    return std::to_string(value);
}

long long storedNumber(const ProgramFolder& folder, const SettingKey& key) {
    return wholeNumber(ReadSetting(folder.okIni(), key));
}

} // namespace

StoredVoice readStoredVoice(const ProgramFolder& folder) {
    // Held across every read below, so all keys come from one look at ok.ini.
    const SettingsGlance once;
    StoredVoice stored;
    stored.runWin = storedNumber(folder, voicekeys::kRunWin);
    stored.saveVoice = storedNumber(folder, voicekeys::kSaveVoice);
    stored.saveVoiceAtStart = storedNumber(folder, voicekeys::kSaveVoiceAtStart);
    stored.option1 = storedNumber(folder, voicekeys::kOption1);
    stored.option2 = storedNumber(folder, voicekeys::kOption2);
    // CheckVal's list and CheckNum's count together tick the boxes of stored.hours.
    tickFromCheckVal(stored.hours, ReadSetting(folder.okIni(), voicekeys::kCheckVal),
                     storedNumber(folder, voicekeys::kCheckNum));
    stored.allSaveCheck = ReadSetting(folder.okIni(), voicekeys::kAllSaveCheck);
    return stored;
}

bool SaveVoice(const ProgramFolder& folder, const VoiceSettings& settings) {
    // RunWin is written in every mode; for example, WithProgram writes "2".
    std::vector<SettingChange> changes{{voicekeys::kRunWin, tag(static_cast<int>(settings.runPlace))}};
    if (settings.mode == AnnounceMode::Off) {
        // Off empties SaveVoice and CheckVal and zeroes CheckNum, while Option1, Option2 and
        // AllSaveCheck keep their stored values.
        changes.insert(
            changes.end(),
            {{voicekeys::kSaveVoice, ""}, {voicekeys::kCheckVal, ""}, {voicekeys::kCheckNum, "0"}});
        return WriteSettings(folder.okIni(), changes);
    }
    // The mode's enum value is its stored tag, written to both SaveVoice and Option1.
    const std::string mode = tag(static_cast<int>(settings.mode));
    changes.emplace_back(voicekeys::kSaveVoice, mode);
    const bool chosenHours = settings.mode == AnnounceMode::ChosenHours;
    if (chosenHours) {
        // For example, hours 8 and 20 store CheckVal "8,20" and CheckNum "2".
        const std::vector<int> hours = addCheck(settings.hours);
        changes.emplace_back(voicekeys::kCheckVal, joinHours(hours));
        changes.emplace_back(voicekeys::kCheckNum, tag(static_cast<int>(hours.size())));
    }
    changes.emplace_back(voicekeys::kOption1, mode);
    changes.emplace_back(voicekeys::kOption2, tag(static_cast<int>(settings.kind)));
    // AllSaveCheck is rewritten only for ticked hours; the full-hour mode leaves it as it was.
    if (chosenHours)
        changes.emplace_back(voicekeys::kAllSaveCheck, allSaveCheckText(settings.hours));
    return WriteSettings(folder.okIni(), changes);
}

std::optional<VoiceStart> startUpAnnouncement(const ProgramFolder& folder) {
    const StoredVoice stored = readStoredVoice(folder);
    // RunWin 1 means Tocka tells the time, so this program starts no announcement.
    if (stored.IsRunAtLogon())
        return std::nullopt;
    // A missing SaveVoice reads as 2 here, so start-up then uses the hours that CheckVal ticks.
    switch (stored.saveVoiceAtStart) {
    case 1:
        // Every full hour needs no ticked hours.
        return VoiceStart{1, {}};
    case 2:
        return VoiceStart{2, stored.hours};
    // Any other stored number starts nothing.
    default:
        return std::nullopt;
    }
}

} // namespace qc
