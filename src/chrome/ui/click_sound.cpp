/*
 * Stops the player, then plays bpp.wav from the program folder if present.
 */
#include "chrome/ui/click_sound.h"

namespace qc {

void ClickSound::BPP() {
    const auto path = m_folder.file("bpp.wav");
    if (!FileExists(path))
        return;
    m_media.stop();
    m_media.play(path.string());
}

} // namespace qc
