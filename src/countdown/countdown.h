#pragma once
// A countdown to a named event: the checks before it is stored, storing it, and the strip text.
#include "chrome/seams.h"
#include "settings/clock.h"
#include "settings/date_time.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qc {

// Unit indexes, as the unit list of the timing window orders them.
enum CountdownUnit : int { kUnitDays = 0, kUnitHours = 1, kUnitMinutes = 2, kUnitSeconds = 3 };

// What the timing window hands over: the start and end day each at its time.
struct CountdownInputs {
    std::string name;
    DateTime start;
    DateTime end;
    int unit = kUnitSeconds;
};

struct CountdownFault {
    std::string message;
    MessageIcon icon;
    bool operator==(const CountdownFault&) const = default;
};

// The faults ComputeTime reports, in its order: at most the name and one of the time checks.
std::vector<CountdownFault> countdownFaults(const CountdownInputs& inputs, const DateTime& now);

// Shows a message box per fault; true when the inputs failed.
bool ComputeTime(const CountdownInputs& inputs, const DateTime& now, Prompter& prompter);

// Stores the four DownTime keys in one batch: start, end, unit and the trimmed name. False when
// they could not be stored.
[[nodiscard]] bool SaveDownTime(const std::filesystem::path& okIni, const CountdownInputs& inputs);

// The DownTime keys as stored, read as one. A start or end that is not a date-time is nothing.
struct CountdownSettings {
    std::string name;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    long long unit = 0;

    static CountdownSettings read(const std::filesystem::path& okIni);
};

// What the stored countdown shows now.
struct CountdownReading {
    bool ended = false;
    std::optional<std::string> text; // nothing: the unit has no text and the strip keeps its own
    long long remaining = 0;         // seconds to the end, while it has not passed
};
// The days unit counts calendar days; the others count the seconds that remain.
CountdownReading readCountdown(const std::filesystem::path& okIni, const Clock& clock);

} // namespace qc
