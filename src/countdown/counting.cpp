#include "countdown/counting.h"

#include "chrome/titles.h"
#include "countdown/countdown_keys.h"
#include "countdown/time_strips.h"
#include "settings/ini_file.h"

namespace qc {

using namespace countdownkeys;

void OptSave(const ProgramFolder& folder, CountingChoice choice) {
    WriteSettings(folder.okIni(), {{kOptSave, OptValue(choice)}});
}

void ONSave(const ProgramFolder& folder, CountingChoice choice) {
    WriteSetting(folder.okIni(), kOnOff, std::to_string(OptValue(choice)));
}

long long OptRead(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), kOptSave);
}

std::string LoadTime(const ProgramFolder& folder) {
    return ReadSetting(folder.okIni(), kTimeS);
}

void ClearTime(const ProgramFolder& folder) {
    WriteSetting(folder.okIni(), kTimeS, "0");
}

std::filesystem::path dllProgram(const ProgramFolder& folder) {
    return folder.file("dll");
}

void AutoStart(const ProgramFolder& folder, AutostartEntries& entries) {
    entries.write(kDllEntry, "晴窗书院开机计时", dllProgram(folder).string());
}

void DelKey(AutostartEntries& entries) {
    entries.remove(kDllEntry);
}

void applyCountingChoice(const ProgramFolder& folder, CountingChoice choice, CountingParts parts,
                         TimeStrips& strips) {
    AutoStart(folder, parts.autostart);
    ONSave(folder, choice);
    if (choice == CountingChoice::Stop) {
        DelKey(parts.autostart);
        OptSave(folder, choice);
        ClearTime(folder);
        strips.countingOff();
        return;
    }
    const std::filesystem::path dll = dllProgram(folder);
    const bool started = FileExists(dll) && parts.starter.start(dll.string());
    strips.countingOn(LoadTime(folder) + kMinutes);
    OptSave(folder, choice);
    if (!started)
        parts.notifier.showNotice(kDllMissing, kNoticeTitle);
}

} // namespace qc
