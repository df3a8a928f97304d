#pragma once
// The choices of the window "日历同步", kept in ok.ini's section Sync (the password never: it goes
// to the desktop's keyring).
#include "settings/setting_key.h"
#include "sync/sync_session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qc {

inline constexpr std::string_view kSyncSection = "Sync";
inline constexpr WholeKey kSyncOn{kSyncSection, "On", 0};
inline constexpr SettingKey kSyncServer{kSyncSection, "Server", ""};
inline constexpr SettingKey kSyncUser{kSyncSection, "User", ""};
inline constexpr SettingKey kSyncCalendar{kSyncSection, "Calendar", ""};
inline constexpr WholeKey kSyncPlanOn{kSyncSection, "Plan", 0};
inline constexpr SettingKey kSyncPlanCalendar{kSyncSection, "PlanCalendar", ""};
// The SHA-256 fingerprint of a certificate the student accepted, "AB:CD:…".
inline constexpr SettingKey kSyncPinned{kSyncSection, "Pinned", ""};

struct SyncSettings {
    bool on = false;
    std::string server;
    std::string user;
    std::string calendar; // the reminders collection's path
    bool planOn = false;
    std::string planCalendar;
    std::string pinned;
    bool operator==(const SyncSettings&) const = default;
};

SyncSettings readSyncSettings(const std::filesystem::path& okIni);
[[nodiscard]] bool saveSyncSettings(const std::filesystem::path& okIni, const SyncSettings& settings);

// What the sync is to do with these settings; the plan's days from the stored plan when sent.
SyncTarget syncTarget(const std::filesystem::path& okIni, const SyncSettings& settings);

} // namespace qc
