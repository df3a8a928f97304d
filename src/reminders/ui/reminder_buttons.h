#pragma once
// The buttons of a reminder's desktop notification: "10 分钟后再提醒" puts the reminder off, and says
// so on the desktop when the calendar cannot be stored; "知道了" only closes it.
#include "chrome/program_folder.h"
#include "chrome/ui/desktop_notifier.h"
#include "settings/clock.h"

#include <vector>

namespace qc {

std::vector<NoticeButton> reminderButtons(const ProgramFolder& folder, const Clock& clock,
                                          const DesktopNotifier& desktop);

} // namespace qc
