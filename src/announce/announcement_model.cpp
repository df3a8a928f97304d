/*
 * Holds the hour announcement window's choices and turns each change into a fresh choice for the
 * shared HourAnnouncement. Construction first applies the stored Voice settings, then publishes
 * the result. Confirm saves first and stops at a failed save. Otherwise it changes Tocka's
 * autostart entry and the checks that run, and gathers every trouble into one list shown at the
 * end. The enabling rules are one table row per mode, picked by the mode's value.
 */
#include "announce/announcement_model.h"

#include "chrome/titles.h"

namespace qc {

namespace {

// Mode, then the output kind buttons, run environment buttons and hour boxes, then the frames
// "提醒方式", "定点报时" and "运行环境". Choosing any mode frees the frame "报时方式" again.
struct EnablingRule {
    AnnounceMode mode;
    bool kindButtons, runButtons, hourBoxes, kindFrame, hoursFrame, runFrame;
};
constexpr EnablingRule kEnablingRules[] = {
    {AnnounceMode::Off, false, false, false, false, false, false},
    {AnnounceMode::EveryHour, true, true, false, true, false, true},
    {AnnounceMode::ChosenHours, true, true, true, true, true, true},
};

} // namespace

// The row is picked by the mode's value, so the table rows must stay in the order Off (0),
// EveryHour (1), ChosenHours (2). The mode frame is always usable here; for example, EveryHour
// frees the kind and run groups but leaves the hours frame and boxes off.
Enabling ShowSet(AnnounceMode mode) {
    const EnablingRule& rule = kEnablingRules[static_cast<int>(mode)];
    return {true,           rule.kindFrame, rule.kindButtons, rule.hoursFrame,
            rule.hourBoxes, rule.runFrame,  rule.runButtons};
}

AnnouncementModel::AnnouncementModel(const ProgramFolder& folder, HourAnnouncement& announcement,
                                     AnnouncementParts parts)
    : m_folder(folder), m_announcement(announcement), m_parts(parts) {
    // Restore's chooseMode publishes before the stored kind and hours are set, so this publish
    // sends the final choices. With nothing stored it sends the defaults: Off, Text, no hours.
    restore();
    publish();
}

void AnnouncementModel::restore() {
    const StoredVoice stored = readStoredVoice(m_folder);
    if (stored.IsLoad()) {
        // A stored mode outside 0 … 2 leaves the mode Off and the enabling at its defaults.
        if (stored.option1 >= 0 && stored.option1 <= 2)
            chooseMode(static_cast<AnnounceMode>(stored.option1));
        if (stored.option2 == 1 || stored.option2 == 2)
            m_kind = static_cast<OutputKind>(stored.option2);
        // Running with the program restarts the stored check at once: Timer1 for every hour,
        // Timer2 for the ticked hours.
        if (!stored.IsRunAtLogon()) {
            m_runPlace = RunPlace::WithProgram;
            enable(stored.IsZhengDian() ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
        }
    }
    // The flags are read only in the ticked-hours mode; in any other mode the boxes stay as they
    // are.
    if (m_mode == AnnounceMode::ChosenHours)
        m_hours = AllReadCheck(stored.allSaveCheck);
}

// Ticks the given hours in addition to those already ticked and never clears one. Publishing
// before the check is enabled lets its first tick see them; a `which` other than 1 picks Timer2.
void AnnouncementModel::begin(const VoiceStart& start) {
    for (int box : addCheck(start.hours))
        m_hours.set(box, true);
    publish();
    enable(start.which == 1 ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
}

void AnnouncementModel::chooseMode(AnnounceMode mode) {
    m_mode = mode;
    m_enabling = ShowSet(mode);
    publish();
}

void AnnouncementModel::chooseKind(OutputKind kind) {
    m_kind = kind;
    publish();
}

// A box outside 1 … 24 changes nothing, but the choices are still published.
void AnnouncementModel::setHour(int box, bool ticked) {
    m_hours.set(box, ticked);
    publish();
}

WindowAfter AnnouncementModel::confirm() {
    // On a failed save the notice names the ok.ini path, and neither the entry, the checks nor the
    // enabling changes.
    if (!SaveVoice(m_folder, {m_runPlace, m_mode, m_kind, m_hours})) {
        m_parts.notifier.showNotice(cannotSaveMessage(m_folder.okIni()), kNoticeTitle);
        return WindowAfter::Stay;
    }
    const bool here = m_runPlace == RunPlace::WithProgram;
    std::vector<std::string_view> troubles; // told once every step is done
    if (here) {
        // Running with the program removes Tocka's entry, and every check stops before the chosen
        // one is enabled again.
        if (!DelWinStart())
            troubles.push_back(kTockaEntryNotChanged);
        m_announcement.stop();
    }
    // Until a mode is chosen again, the kind and the hours cannot be changed.
    m_enabling.modeFrame = m_enabling.kindFrame = m_enabling.hoursFrame = false;
    // Off frees every frame again and switches off both checks, so the window closes with nothing
    // running.
    if (m_mode == AnnounceMode::Off) {
        m_enabling.modeFrame = m_enabling.kindFrame = m_enabling.hoursFrame = true;
        enable(AnnounceTimer::Timer1, false);
        enable(AnnounceTimer::Timer2, false);
        tell(troubles);
        return WindowAfter::Close;
    }
    // EveryHour runs Timer1 and ChosenHours runs Timer2.
    if (here)
        enable(m_mode == AnnounceMode::EveryHour ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
    // Here the list is still empty, because only the with-program branch adds to it, so replacing
    // it loses nothing.
    if (m_runPlace == RunPlace::AtLogon)
        troubles = WinStart();
    if (m_mode == AnnounceMode::ChosenHours)
        enable(AnnounceTimer::Timer2, true);
    tell(troubles);
    return WindowAfter::Hide;
}

// With the announcement off the window is only hidden; in any other mode it closes.
WindowAfter AnnouncementModel::cancel() const {
    return m_mode == AnnounceMode::Off ? WindowAfter::Hide : WindowAfter::Close;
}

// Stops this program's checks so only Tocka tells the hours. Troubles come in order: the entry
// first, then either a missing Tocka or one that could not start. A missing file is never started.
std::vector<std::string_view> AnnouncementModel::WinStart() {
    m_announcement.stop();
    const std::string tocka = m_folder.file(kTockaProgram).string();
    std::vector<std::string_view> troubles;
    if (!m_parts.autostart.write(std::string(kTockaEntry), std::string(kTockaEntryName), tocka))
        troubles.push_back(kTockaEntryNotChanged);
    if (!FileExists(tocka))
        troubles.push_back(kTockaMissing);
    else if (!m_parts.starter.start(tocka))
        troubles.push_back(kTockaNotStarted);
    return troubles;
}

bool AnnouncementModel::DelWinStart() {
    return m_parts.autostart.remove(std::string(kTockaEntry));
}

// Each trouble becomes its own notice, in list order, all under the same title.
void AnnouncementModel::tell(const std::vector<std::string_view>& troubles) {
    for (std::string_view trouble : troubles)
        m_parts.notifier.showNotice(std::string(trouble), kNoticeTitle);
}

} // namespace qc
