#include "beat/ui/qt_beat.h"

#include "beat/program_beat.h"

#include <QAbstractEventDispatcher>

#include <algorithm>
#include <limits>

namespace qc {

QtBeat::QtBeat(ProgramBeat& beat, QAbstractEventDispatcher& dispatcher, QObject* parent)
    : QObject(parent), m_beat(beat) {
    m_timer.setObjectName(QStringLiteral("Beat"));
    m_timer.setSingleShot(true);
    // The beat places its moments itself: one-second rows on the whole second, shared.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_beat.wake(); });
    connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QtBeat::schedule);
}

void QtBeat::schedule() {
    const std::optional<long long> wait = m_beat.millisecondsToWake();
    if (!wait) {
        m_timer.stop();
        return;
    }
    const int ms = static_cast<int>(std::min<long long>(*wait, std::numeric_limits<int>::max()));
    // Left as it is when it already rings then: restarting costs a system call on every sleep.
    if (m_timer.isActive() && std::abs(m_timer.remainingTime() - ms) <= 1)
        return;
    m_timer.start(ms);
}

} // namespace qc
