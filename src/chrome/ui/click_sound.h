#pragma once
// BPP: the short click that accompanies some presses, played on the main window's second player
// `Media`, never on `med`, so a click never cuts a bell or a film.
#include "chrome/program_folder.h"
#include "chrome/seams.h"

namespace qc {

class ClickSound {
public:
    ClickSound(ProgramFolder folder, SoundPlayer& media) : m_folder(std::move(folder)), m_media(media) {}

    // Without bpp.wav in the program folder the click is silent.
    void BPP();

private:
    ProgramFolder m_folder;
    SoundPlayer& m_media;
};

} // namespace qc
