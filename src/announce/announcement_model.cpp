#include "announce/announcement_model.h"

#include "announce/voice_keys.h"
#include "chrome/titles.h"
#include "settings/ini_file.h"
#include "settings/number.h"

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

std::string tag(int value) {
    return std::to_string(value);
}

} // namespace

Enabling ShowSet(AnnounceMode mode) {
    const EnablingRule& rule = kEnablingRules[static_cast<int>(mode)];
    return {true,           rule.kindFrame, rule.kindButtons, rule.hoursFrame,
            rule.hourBoxes, rule.runFrame,  rule.runButtons};
}

AnnouncementModel::AnnouncementModel(const ProgramFolder& folder, AnnouncementParts parts)
    : m_folder(folder), m_parts(parts), m_teller(folder, parts.telling) {
    restore();
}

void AnnouncementModel::restore() {
    if (IsLoad(m_folder)) {
        const long long mode = wholeNumber(ReadSetting(m_folder.okIni(), voicekeys::kOption1));
        if (mode >= 0 && mode <= 2)
            chooseMode(static_cast<AnnounceMode>(mode));
        const long long kind = wholeNumber(ReadSetting(m_folder.okIni(), voicekeys::kOption2));
        if (kind == 1 || kind == 2)
            m_kind = static_cast<OutputKind>(kind);
        if (!IsRunAtLogon(m_folder)) {
            m_runPlace = RunPlace::WithProgram;
            enable(IsZhengDian(m_folder) ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
        }
    }
    if (m_mode == AnnounceMode::ChosenHours)
        m_hours = AllReadCheck(ReadSetting(m_folder.okIni(), voicekeys::kAllSaveCheck));
}

void AnnouncementModel::begin(const VoiceStart& start) {
    for (int box : addCheck(start.hours))
        m_hours.set(box, true);
    enable(start.which == 1 ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
}

void AnnouncementModel::chooseMode(AnnounceMode mode) {
    m_mode = mode;
    m_enabling = ShowSet(mode);
}

WindowAfter AnnouncementModel::confirm() {
    if (m_runPlace == RunPlace::WithProgram) {
        DelWinStart();
        stopAll();
    }
    SaveRunWin();
    // Until a mode is chosen again, the kind and the hours cannot be changed.
    m_enabling.modeFrame = m_enabling.kindFrame = m_enabling.hoursFrame = false;
    SaveVoice();
    const bool here = !IsRunAtLogon(m_folder);
    if (m_mode == AnnounceMode::Off) {
        m_enabling.modeFrame = m_enabling.kindFrame = m_enabling.hoursFrame = true;
        enable(AnnounceTimer::Timer1, false);
        enable(AnnounceTimer::Timer2, false);
        return WindowAfter::Close;
    }
    if (here)
        enable(m_mode == AnnounceMode::EveryHour ? AnnounceTimer::Timer1 : AnnounceTimer::Timer2, true);
    std::optional<std::string_view> tockaTrouble;
    if (m_runPlace == RunPlace::AtLogon)
        tockaTrouble = WinStart();
    if (m_mode == AnnounceMode::ChosenHours) {
        WriteSetting(m_folder.okIni(), voicekeys::kAllSaveCheck, allSaveCheckText(m_hours));
        enable(AnnounceTimer::Timer2, true);
    }
    if (tockaTrouble)
        m_parts.telling.notifier.showNotice(std::string(*tockaTrouble), kNoticeTitle);
    return WindowAfter::Hide;
}

WindowAfter AnnouncementModel::cancel() const {
    return m_mode == AnnounceMode::Off ? WindowAfter::Hide : WindowAfter::Close;
}

void AnnouncementModel::SaveRunWin() {
    WriteSetting(m_folder.okIni(), voicekeys::kRunWin, tag(static_cast<int>(m_runPlace)));
}

// One write, so Tocka never reads a mode with the hours or output of another.
void AnnouncementModel::SaveVoice() {
    if (m_mode == AnnounceMode::Off) {
        WriteSettings(m_folder.okIni(),
                      {{voicekeys::kSaveVoice, ""}, {voicekeys::kCheckVal, ""}, {voicekeys::kCheckNum, "0"}});
        return;
    }
    const std::string mode = tag(static_cast<int>(m_mode));
    std::vector<SettingChange> changes{{voicekeys::kSaveVoice, mode}};
    if (m_mode == AnnounceMode::ChosenHours) {
        const std::vector<int> hours = addCheck(m_hours);
        changes.emplace_back(voicekeys::kCheckVal, joinHours(hours));
        changes.emplace_back(voicekeys::kCheckNum, tag(static_cast<int>(hours.size())));
    }
    changes.emplace_back(voicekeys::kOption1, mode);
    changes.emplace_back(voicekeys::kOption2, tag(static_cast<int>(m_kind)));
    WriteSettings(m_folder.okIni(), changes);
}

std::optional<std::string_view> AnnouncementModel::WinStart() {
    stopAll();
    const std::string tocka = m_folder.file(kTockaProgram).string();
    m_parts.autostart.write(std::string(kTockaEntry), std::string(kTockaEntryName), tocka);
    if (!FileExists(tocka))
        return kTockaMissing;
    if (!m_parts.starter.start(tocka))
        return kTockaNotStarted;
    return std::nullopt;
}

void AnnouncementModel::DelWinStart() {
    m_parts.autostart.remove(std::string(kTockaEntry));
}

void AnnouncementModel::stopAll() {
    for (TimerState& timer : m_timers)
        timer.enabled = false;
}

void AnnouncementModel::tick(AnnounceTimer timer) {
    if (timer == AnnounceTimer::Timer3) {
        m_teller.tellNumber(m_parts.clock.now().hour);
        enable(AnnounceTimer::Timer3, false);
        return;
    }
    check(timer, timer == AnnounceTimer::Timer1 ? AnnounceMode::EveryHour : AnnounceMode::ChosenHours);
}

void AnnouncementModel::check(AnnounceTimer timer, AnnounceMode own) {
    state(timer).intervalMs = kPollMs;
    const DateTime now = m_parts.clock.now();
    state(AnnounceTimer::Timer3).intervalMs = VoiceTime(now.hour).delayMs;
    if (m_mode != own || !IsEqualTime(static_cast<int>(own), now, m_hours) || !m_guard.claim(now))
        return;
    if (m_teller.tell(now.hour, m_kind))
        enable(AnnounceTimer::Timer3, true);
    state(timer).intervalMs = kRestMs;
}

} // namespace qc
