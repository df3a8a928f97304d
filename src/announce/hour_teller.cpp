/*
 * Decides between voice and notice for one telling and keeps that telling's text while its voice
 * plays. If a player fails, the notice can then stand in for it.
 */
#include "announce/hour_teller.h"

namespace qc {

HourTeller::HourTeller(ProgramFolder folder, TellingParts parts)
    : m_folder(std::move(folder)), m_parts(parts) {}

std::optional<int> HourTeller::tell(int hour, OutputKind kind) {
    // Forgetting the last text means a late failure of an earlier voice shows nothing.
    m_spoken.reset();
    const VoiceCue cue = VoiceTime(hour);
    const bool voiceThere =
        FileExists(m_folder.file(cue.file)) && FileExists(m_folder.file(hourSoundFile(Time12(hour))));
    if (kind == OutputKind::Text || !voiceThere) {
        showText(TextTime(hour));
        return std::nullopt;
    }
    m_spoken = TextTime(hour);
    m_parts.meds.play(m_folder.file(cue.file).string());
    return cue.delayMs;
}

void HourTeller::tellNumber(int hour) {
    m_parts.meds2.play(m_folder.file(hourSoundFile(Time12(hour))).string());
}

void HourTeller::voiceFailed() {
    // Without a voice telling under way, or once its notice is shown, a failure does nothing.
    if (!m_spoken)
        return;
    showText(*m_spoken);
    m_spoken.reset();
}

void HourTeller::showText(const std::string& text) {
    m_parts.notifier.showNotice(text, std::string(kTellingTitle));
}

} // namespace qc
