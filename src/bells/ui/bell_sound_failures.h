#pragma once
// Every failed play of `med`, a bell's or one the media panel opened, reaches the bells, which say
// so once per failure; the panel's look stays as it was.
namespace qc {

class BellAnnouncer;
class EventPlayer;

void tellSoundFailures(EventPlayer& med, BellAnnouncer& bells);

} // namespace qc
