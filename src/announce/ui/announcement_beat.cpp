#include "announce/ui/announcement_beat.h"

#include "announce/hour_announcement.h"
#include "chrome/ui/media_player.h"

#include <QTimer>

namespace qc {

AnnouncementBeat::AnnouncementBeat(HourAnnouncement& announcement, EventPlayer& meds, EventPlayer& meds2,
                                   QObject* parent)
    : QObject(parent), m_announcement(announcement) {
    for (int i = 0; i < 3; ++i) {
        auto* timer = m_timers[i] = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        // The checks fall on whole seconds, with the program's other one-second ticks: one wake-up
        // serves all. One that comes early is harmless, as no hour is told twice. The pause before
        // the hour's number is kept exactly.
        timer->setTimerType(i == 2 ? Qt::PreciseTimer : Qt::VeryCoarseTimer);
        connect(timer, &QTimer::timeout, this, [this, i] {
            m_announcement.tick(static_cast<AnnounceTimer>(i));
            render();
        });
    }
    for (EventPlayer* player : {&meds, &meds2})
        connect(player, &EventPlayer::failed, this, [this] { m_announcement.voiceFailed(); });
    m_announcement.setListener([this] { render(); });
    render();
}

AnnouncementBeat::~AnnouncementBeat() {
    m_announcement.setListener(nullptr);
}

void AnnouncementBeat::setResting(bool resting) {
    m_resting = resting;
    render();
}

void AnnouncementBeat::checkWhileResting() {
    if (!m_resting)
        return;
    for (const AnnounceTimer which : {AnnounceTimer::Timer1, AnnounceTimer::Timer2})
        if (m_announcement.timer(which).enabled)
            m_announcement.tick(which);
    render();
}

void AnnouncementBeat::render() {
    for (int i = 0; i < 3; ++i) {
        const auto which = static_cast<AnnounceTimer>(i);
        const TimerState state = m_announcement.timer(which);
        QTimer* timer = m_timers[i];
        if (!state.enabled || (m_resting && which != AnnounceTimer::Timer3))
            timer->stop();
        else if (!timer->isActive() || timer->interval() != state.intervalMs)
            timer->start(state.intervalMs);
    }
}

} // namespace qc
