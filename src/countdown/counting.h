#pragma once
// Computer-time counting: the stored choice, the count the companion dll keeps, its logon entry,
// and switching counting on or off.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "settings/ini_file.h"

#include <string>

namespace qc {

class TimeStrips;

inline constexpr const char* kMinutes = "分钟";
inline constexpr const char* kDllEntry = "Dll";
inline constexpr const char* kDllMissing = "找不到计时程序 dll，不能统计开机用时。";
inline constexpr const char* kDllEntryNotChanged = "无法更改计时程序 dll 的开机启动项。";

// The two counting options of the timing window, by their OptValue.
enum class CountingChoice : int { Start = 0, Stop = 1 };

inline int OptValue(CountingChoice choice) {
    return static_cast<int>(choice);
}
// The stored choice: OptSave for this program, ONSave for dll; ClearTime empties the count.
// applyCountingChoice stores them as one batch.
SettingChange OptSave(CountingChoice choice);
SettingChange ONSave(CountingChoice choice);
SettingChange ClearTime();
long long OptRead(const ProgramFolder& folder);
std::string LoadTime(const ProgramFolder& folder);
// The count as stored, empty while the companion has never counted.
std::string countSoFar(const ProgramFolder& folder);

std::filesystem::path dllProgram(const ProgramFolder& folder);
// dll's logon entry written or removed; false when that could not be done.
[[nodiscard]] bool AutoStart(const ProgramFolder& folder, AutostartEntries& entries);
[[nodiscard]] bool DelKey(AutostartEntries& entries);

struct CountingParts {
    AutostartEntries& autostart;
    ProgramStarter& starter;
    ClosingNotifier& notifier;
};

// The OK of the timing window: the choice is stored first, then the logon entry, dll and the strip
// follow it. A logon entry that cannot be changed and a dll that cannot be started are told after
// every step is done. False, with nothing
// else done, when the choice could not be stored; the notifier has said so.
[[nodiscard]] bool applyCountingChoice(const ProgramFolder& folder, CountingChoice choice,
                                       CountingParts parts, TimeStrips& strips);

} // namespace qc
