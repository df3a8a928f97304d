#pragma once
// The beat of the running hour announcement: its timers Timer1 … Timer3, started, stopped and timed
// as the announcement says, each tick forwarded to it; so are the failures of its two players.
#include <QObject>

#include <array>

class QTimer;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class EventPlayer;
class HourAnnouncement;

class AnnouncementBeat : public QObject {
public:
    AnnouncementBeat(HourAnnouncement& announcement, EventPlayer& meds, EventPlayer& meds2,
                     QObject* parent = nullptr);
    ~AnnouncementBeat() override;
    AnnouncementBeat(const AnnouncementBeat&) = delete;
    AnnouncementBeat& operator=(const AnnouncementBeat&) = delete;

    // The window rests out of sight: Timer1 and Timer2 sleep, and the hour checks come with the
    // window's wake-ups (restWoke), which fall in every minute of the wall clock.
    void setResting(bool resting);
    void checkWhileResting();

private:
    void render();

    HourAnnouncement& m_announcement;
    std::array<QTimer*, 3> m_timers{};
    bool m_resting = false;
};

} // namespace qc
