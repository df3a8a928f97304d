#include "reminders/reminder_put_off.h"

#include "reminders/reminder_store.h"

#include <algorithm>

namespace qc {

bool putOffReminder(const ProgramFolder& folder, const Clock& clock, std::string_view prompt) {
    // Ten minutes as they pass, and never a wall time the clock has already shown: across a
    // daylight-saving change the store, which holds wall times, can keep only one of the two.
    const DateTime later = std::max(localOfEpoch(clock.epochSeconds() + kPutOffSeconds),
                                    addSeconds(clock.now(), kPutOffSeconds));
    return SaveCalendarTime(folder, later, later, prompt);
}

} // namespace qc
