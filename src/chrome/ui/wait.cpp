#include "chrome/ui/wait.h"

#include "chrome/delay.h"

#include <QCoreApplication>
#include <QTimer>

namespace qc {

// Each round sleeps until the next event or the end of the wait, whichever comes first: an event
// is handled at once, and a wait with nothing to do does not wake the program.
void DelayWithEvents(const Clock& clock, std::uint32_t ms) {
    const std::uint32_t start = clock.milliseconds();
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    DelayWithEvents(clock, ms, [&] {
        const auto passed = static_cast<std::uint32_t>(clock.milliseconds() - start);
        end.start(static_cast<int>(ms > passed ? ms - passed : 0));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

} // namespace qc
