#pragma once
// Computer-time counting: the stored choice, the count the companion dll keeps, its logon entry,
// and switching counting on or off.
#include "chrome/program_folder.h"
#include "chrome/seams.h"

#include <string>

namespace qc {

class TimeStrips;

inline constexpr const char* kMinutes = "分钟";
inline constexpr const char* kDllEntry = "Dll";
inline constexpr const char* kDllMissing = "找不到计时程序 dll，不能统计开机用时。";

// The two counting options of the timing window, by their OptValue.
enum class CountingChoice : int { Start = 0, Stop = 1 };

inline int OptValue(CountingChoice choice) {
    return static_cast<int>(choice);
}
void OptSave(const ProgramFolder& folder, CountingChoice choice);
void ONSave(const ProgramFolder& folder, CountingChoice choice);
long long OptRead(const ProgramFolder& folder);
std::string LoadTime(const ProgramFolder& folder);
void ClearTime(const ProgramFolder& folder);

std::filesystem::path dllProgram(const ProgramFolder& folder);
void AutoStart(const ProgramFolder& folder, AutostartEntries& entries);
void DelKey(AutostartEntries& entries);

struct CountingParts {
    AutostartEntries& autostart;
    ProgramStarter& starter;
    ModalNotifier& notifier;
};

// The OK of the timing window. A dll that cannot be started is told after every step is done.
void applyCountingChoice(const ProgramFolder& folder, CountingChoice choice, CountingParts parts,
                         TimeStrips& strips);

} // namespace qc
