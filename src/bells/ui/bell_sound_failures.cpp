/*
 * Connects the player's failure signal to the announcer, so each failed play makes one soundFailed
 * call.
 */
#include "bells/ui/bell_sound_failures.h"

#include "bells/bell_rule.h"
#include "chrome/ui/media_player.h"

namespace qc {

void tellSoundFailures(EventPlayer& med, BellAnnouncer& bells) {
    QObject::connect(&med, &EventPlayer::failed, &med, [&bells] { bells.soundFailed(); });
}

} // namespace qc
