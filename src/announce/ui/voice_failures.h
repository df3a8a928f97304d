#pragma once
// A failed play of either announcement player reaches the running announcement, which then tells
// the hour in words.
namespace qc {

class EventPlayer;
class HourAnnouncement;

void tellVoiceFailures(EventPlayer& meds, EventPlayer& meds2, HourAnnouncement& announcement);

} // namespace qc
