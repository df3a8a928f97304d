#include "chrome/ui/wait.h"

#include "chrome/delay.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace qc {

// Each round sleeps until the next event or the end of the wait, whichever comes first: an event
// is handled at once, and a wait with nothing to do does not wake the program.
void DelayWithEvents(const Clock& clock, std::uint32_t ms) {
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    DelayWithEvents(clock, ms, [&end](std::uint32_t left) {
        end.start(static_cast<int>(std::min<std::uint32_t>(left, std::numeric_limits<int>::max())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

} // namespace qc
