/*
 * Routes each announcement player's failed signal to the running announcement.
 */
#include "announce/ui/voice_failures.h"

#include "announce/hour_announcement.h"
#include "chrome/ui/media_player.h"

namespace qc {

void tellVoiceFailures(EventPlayer& meds, EventPlayer& meds2, HourAnnouncement& announcement) {
    // Each player is the connection's context, so a connection ends with its player; the lambda
    // holds the announcement by reference.
    for (EventPlayer* player : {&meds, &meds2})
        QObject::connect(player, &EventPlayer::failed, player,
                         [&announcement] { announcement.voiceFailed(); });
}

} // namespace qc
