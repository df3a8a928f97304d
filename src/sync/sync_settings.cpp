/*
 * Maps SyncSettings to and from ok.ini's Sync keys, storing the two switches as 0 or 1, and builds
 * the SyncTarget one sync works on, with the plan's days read from the stored plan.
 */
#include "sync/sync_settings.h"

#include "plan/plan_ical.h"
#include "plan/plan_store.h"
#include "settings/ini_file.h"

namespace qc {

SyncSettings readSyncSettings(const std::filesystem::path& okIni) {
    return {ReadSetting(okIni, kSyncOn) != 0,     ReadSetting(okIni, kSyncServer),
            ReadSetting(okIni, kSyncUser),        ReadSetting(okIni, kSyncCalendar),
            ReadSetting(okIni, kSyncPlanOn) != 0, ReadSetting(okIni, kSyncPlanCalendar),
            ReadSetting(okIni, kSyncPinned)};
}

bool saveSyncSettings(const std::filesystem::path& okIni, const SyncSettings& s) {
    return WriteSettings(okIni, {{kSyncOn, s.on ? 1 : 0},
                                 {kSyncServer, s.server},
                                 {kSyncUser, s.user},
                                 {kSyncCalendar, s.calendar},
                                 {kSyncPlanOn, s.planOn ? 1 : 0},
                                 {kSyncPlanCalendar, s.planCalendar},
                                 {kSyncPinned, s.pinned}});
}

SyncTarget syncTarget(const std::filesystem::path& okIni, const SyncSettings& settings) {
    SyncTarget target{settings.calendar, {}, {}};
    // A plan collection that is off, empty or the same as the reminders one is treated as none.
    if (!settings.planOn || settings.planCalendar.empty() || settings.planCalendar == settings.calendar)
        return target;
    target.plan = settings.planCalendar;
    // With no stored plan the path is still set and no day is wanted, so the sync deletes every
    // day it put before.
    if (const std::optional<StoredPlan> plan = readStoredPlan(okIni))
        for (const PlanEvent& day : planEvents(*plan))
            target.planDays.push_back({day.date, day.summary});
    return target;
}

} // namespace qc
