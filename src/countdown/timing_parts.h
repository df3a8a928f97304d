#pragma once
// What the timing window's choices are carried out with.
#include "chrome/seams.h"

namespace qc {

class Clock;
class TimeStrips;

struct TimingParts {
    const Clock& clock;
    Prompter& prompter;
    ClosingNotifier& notifier; // tells a dll that cannot be started and a countdown not stored
    AutostartEntries& autostart;
    ProgramStarter& starter;
    TimeStrips& strips;
};

} // namespace qc
