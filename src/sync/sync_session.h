#pragma once
// One sync of the reminders (both ways) and of the plan's days (one way) with the server: the
// server's changes are fetched, reconciled with Calendar.dat, written here, then sent there. The
// state is saved before anything is written on either side, with every request still to go
// counted as not done, so a stop at any point repeats work but never doubles or loses a reminder.
#include "chrome/program_folder.h"
#include "settings/clock.h"
#include "sync/calendar_server.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qc {

struct PlanDay {
    DateTime date;
    std::string summary;
};

struct SyncTarget {
    std::string reminders; // the collection's path
    std::string plan;      // the plan's collection's path; empty: the plan is not sent
    std::vector<PlanDay> planDays;
};

struct SyncOutcome {
    ServerError error;                  // the first that stopped the sync
    std::string message;                // the status line's words
    std::vector<std::string> conflicts; // prompts kept in both versions
    bool calendarChanged = false;       // Calendar.dat was written
    int requestsFailed = 0;             // tried again at the next sync
};

// "无法连接日历服务器：…", "用户名或密码不对", "证书不受信任：…"; empty for no error.
std::string serverErrorText(const ServerError& error);
// "上次同步：12:03"
std::string lastSyncText(const DateTime& when);
// The student is told of reminders kept in both versions.
std::string conflictText(const std::vector<std::string>& prompts);

// Starts the sync at once; `done` is called once, from a callback of the server.
void runSync(const ProgramFolder& folder, const Clock& clock, CalendarServer& server, SyncTarget target,
             std::function<std::string()> newUid, std::function<void(SyncOutcome)> done);

// A fresh UID: random, made of letters and digits.
std::string randomUid();

} // namespace qc
