#pragma once
// The server's changes written into Calendar.dat: each edit takes the first line equal to its
// `from` (the others, and any appended meanwhile, stay in order), under the folder's lock and
// through CalendarTemp.dat, as the due check rewrites the store.
#include "reminders/reminder_store.h"
#include "sync/reconcile.h"

#include <string>
#include <vector>

namespace qc {

// Done, Busy (another program held the folder), Failed or TooLarge, as a removal.
[[nodiscard]] Removal applyLocalEdits(const ProgramFolder& folder, const std::vector<LocalEdit>& edits);

// The store's readable record lines as stored, the records kept in memory included.
std::vector<std::string> reminderLines(const ProgramFolder& folder);

} // namespace qc
