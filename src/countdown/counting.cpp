/*
 * Builds the ok.ini changes that switch computer-time counting on or off, reads the stored count,
 * and manages the companion's logon entry. applyCountingChoice stores the choice first and stops
 * if that fails. It then writes or removes the logon entry, starts the companion when counting
 * resumes, and updates the time strips. Notices for failures after the choice was stored are shown
 * last.
 */
#include "countdown/counting.h"

#include "chrome/titles.h"
#include "countdown/countdown_keys.h"
#include "countdown/time_strips.h"

namespace qc {

using namespace countdownkeys;

SettingChange OptSave(CountingChoice choice) {
    return {kOptSave, OptValue(choice)};
}

SettingChange ONSave(CountingChoice choice) {
    // The companion reads this key as text, so the same value goes in as a string: "0" counting,
    // "1" stopped.
    return {kOnOff, std::to_string(OptValue(choice))};
}

long long OptRead(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), kOptSave);
}

std::string LoadTime(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), kTimeS);
}

std::string countSoFar(const ProgramFolder& folder) {
    // No default is passed, so a missing key gives an empty string where LoadTime gives the key's
    // "0".
    return ReadSetting(folder.okIni(), kTimeS.section, kTimeS.name, "");
}

SettingChange ClearTime() {
    return {kTimeS, "0"};
}

std::filesystem::path dllProgram(const ProgramFolder& folder) {
    return folder.file("dll");
}

bool AutoStart(const ProgramFolder& folder, AutostartEntries& entries) {
    return entries.write(kDllEntry, "晴窗书院开机计时", dllProgram(folder).string());
}

bool DelKey(AutostartEntries& entries) {
    return entries.remove(kDllEntry);
}

bool applyCountingChoice(const ProgramFolder& folder, CountingChoice choice, CountingParts parts,
                         TimeStrips& strips) {
    const bool stop = choice == CountingChoice::Stop;
    std::vector<SettingChange> changes{ONSave(choice), OptSave(choice)};
    // Stopping also resets the stored count, in the same batch, so the choice and the reset
    // succeed or fail together.
    if (stop)
        changes.push_back(ClearTime());
    if (!WriteSettings(folder.okIni(), changes)) {
        parts.notifier.showNotice(cannotSaveMessage(folder.okIni()), kNoticeTitle, {});
        return false;
    }
    // The entry is written whatever the choice; on Stop it is removed right after, and only a
    // failed removal is reported.
    const bool written = AutoStart(folder, parts.autostart);
    if (stop) {
        const bool removed = DelKey(parts.autostart);
        strips.countingOff();
        if (!removed)
            parts.notifier.showNotice(kDllEntryNotChanged, kNoticeTitle, {});
        return true;
    }
    const std::filesystem::path dll = dllProgram(folder);
    // The start is only tried when the program file exists, so a missing file and a failed start
    // give the same notice.
    const bool started = FileExists(dll) && parts.starter.start(dll.string());
    // The strip shows the count from before the start, followed by the minutes unit.
    strips.countingOn(LoadTime(folder) + kMinutes);
    if (!written)
        parts.notifier.showNotice(kDllEntryNotChanged, kNoticeTitle, {});
    if (!started)
        parts.notifier.showNotice(kDllMissing, kNoticeTitle, {});
    return true;
}

} // namespace qc
