/*
 * Builds a reminder notice's two buttons. Putting off goes through putOffReminder and, when that
 * fails, posts a desktop notice naming the calendar file. Dismiss carries no action.
 */
#include "reminders/ui/reminder_buttons.h"

#include "reminders/reminder_put_off.h"
#include "reminders/reminder_store.h"

namespace qc {

std::vector<NoticeButton> reminderButtons(const ProgramFolder& folder, const Clock& clock,
                                          const DesktopNotifier& desktop) {
    // The folder is copied into the handler, but clock and desktop are captured by reference, so
    // both must outlive the returned buttons.
    const auto putOff = [folder, &clock, &desktop](const std::string& prompt) {
        if (putOffReminder(folder, clock, prompt))
            return true;
        desktop.notify(calendarNotStored(folder), "", DesktopNotifier::Expiry::ServerDefault);
        return false;
    };
    return {{kPutOffButton, putOff}, {kDismissButton, {}}};
}

} // namespace qc
