#include "chrome/ui/wait.h"

#include "chrome/delay.h"

#include <QCoreApplication>
#include <QThread>

namespace qc {

void DelayWithEvents(const Clock& clock, std::uint32_t ms) {
    DelayWithEvents(clock, ms, [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5); // hand the processor back between rounds
    });
}

} // namespace qc
