#include "engine/lesson_engine.h"

#include "bells/bell_rule.h"
#include "engine/time_keys.h"
#include "settings/ini_file.h"
#include "settings/number.h"

#include <algorithm>
#include <limits>

// GCC 12 at -O3 reports a false -Wrestrict inside std::string when a short literal is assigned (GCC
// bug 105329); the assignments here are ordinary.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace qc {

namespace k = timekeys;

namespace {

constexpr const char* kStart = "开始";
constexpr const char* kStop = "停止";
constexpr const char* kExit = "退出";
constexpr const char* kPause = "暂停";
constexpr const char* kContinue = "继续";
constexpr const char* kWelcome = "欢 迎 使 用 晴 窗 书 院";
constexpr const char* kAllDone = "本次全部课程学习完毕，谢谢！";
constexpr const char* kOverUnderResume = "本次学习完毕,请重新设定！";
constexpr const char* kNothingToResume = "没有可以继续的课程，请先设定课程并点“开始”！";

int clampedLesson(long long n) {
    return static_cast<int>(
        std::clamp<long long>(n, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

} // namespace

LessonEngine::LessonEngine(const ProgramFolder& folder, const Clock& clock, SoundPlayer& med,
                           QueuedNotifier& notifier, Prompter& prompter, int bellMode)
    : m_folder(folder), m_clock(clock), m_med(med), m_notifier(notifier), m_prompter(prompter),
      m_bellMode(bellMode) {}

bool LessonEngine::running() const {
    return m_view.command1 == kStop;
}
bool LessonEngine::paused() const {
    return m_view.command2 == kContinue;
}

bool LessonEngine::start(const std::string& keshi, const std::string& text1, const std::string& text2) {
    if (m_view.command1 != kStart || IsErrorInput(text1, text2))
        return false;
    m_dayOver = false;
    SaveTime(keshi, text1, text2);
    Pause_Clear();
    m_view.command2 = kPause;
    m_view.command1 = kStop;
    m_view.timer5 = true;
    m_view.frame1Enabled = false;
    HSet();
    return true;
}

void LessonEngine::stop() {
    if (!running())
        return;
    // Seconds paused so far must not count as study time when the day is taken up again.
    if (paused())
        continueDay();
    toIdle(kWelcome);
}

void LessonEngine::pause() {
    if (m_view.command2 != kPause)
        return;
    m_view.timer5 = false;
    m_view.timer6 = true;
    m_view.command2 = kContinue;
}

void LessonEngine::continueDay() {
    if (!paused())
        return;
    m_view.timer5 = true;
    PauseTime();
    m_view.timer6 = false;
    m_view.command2 = kPause;
}

void LessonEngine::resume() {
    continueDay();
    m_dayOver = false;
    m_resumeMark = true;
    TimeRefresh();
}

void LessonEngine::HSet() {
    m_view.settingsLocked = true;
}
void LessonEngine::SSet() {
    m_view.settingsLocked = false;
}

void LessonEngine::timerOff() {
    m_view.timer5 = false;
}

void LessonEngine::tick() {
    if (!m_view.timer5)
        return;
    if (m_view.text7Visible)
        m_view.text7 = studyStripText(m_elapsed);
    if (!running())
        return;
    if (m_phase == m_announcedPhase) {
        TimeRefresh();
        return;
    }
    // Set before the announcement: a tick during a modal notice then finds nothing to announce.
    m_announcedPhase = m_phase;
    if (TimeRefresh() != RefreshResult::Running)
        return;
    // The break after the last lesson is the day's last second; its bell is the end-of-day bell
    // that the next refresh rings, not a second one just before it.
    if (m_breakFlag && m_lesson >= m_lessonCount)
        return;
    announce();
    if (running() && !m_dayOver && !m_view.text7Visible) {
        // Shown with its text at once, not as an empty strip until the next tick.
        m_view.text7Visible = true;
        m_view.text7 = studyStripText(m_elapsed);
    }
}

void LessonEngine::pauseTick() {
    if (!m_view.timer6 || !paused())
        return;
    const long long count = wholeNumber(m_pauseCount);
    if (count < std::numeric_limits<long long>::max())
        m_pauseCount = std::to_string(count + 1);
}

void LessonEngine::progressTick(const std::string& text1, const std::string& text2) {
    if (!m_view.timer8)
        return;
    const double used = leadingNumber(m_breakFlag ? m_view.text5 : m_view.text3);
    const double whole = leadingNumber(m_breakFlag ? text2 : text1);
    // Odd text in the boxes shows an empty bar and the tick goes on.
    m_view.progress = whole > 0 && used >= 0 && used < whole ? used / whole : 0;
}

void LessonEngine::hideStudyStrip() {
    m_view.text7Visible = false;
}

void LessonEngine::showStudyStrip() {
    if (!m_view.text7.empty())
        m_view.text7Visible = true;
}

void LessonEngine::saveAtExit() {
    PauseTime();
}

LessonEngine::RefreshResult LessonEngine::TimeRefresh() {
    if (m_dayOver) {
        m_view.text4 = "0";
        return RefreshResult::DayOver;
    }
    const auto ok = m_folder.okIni();
    const DayLengths lengths{leadingNumber(ReadSetting(ok, k::kTime, k::kText1, k::kText1Default)),
                             leadingNumber(ReadSetting(ok, k::kTime, k::kText2, k::kText2Default)),
                             wholeNumber(ReadSetting(ok, k::kTime, k::kOption, k::kOptionDefault))};
    const auto start = parseDateTime(ReadSetting(ok, k::kTime, k::kOldTime, k::kOldTimeDefault));
    m_pauseCount = ReadSetting(ok, k::kTime, k::kPauseTime, k::kPauseTimeDefault);
    const auto position =
        start ? positionOf(lengths, elapsedSeconds(toSeconds(m_clock.now()) - toSeconds(*start),
                                                   wholeNumber(m_pauseCount)))
              : std::nullopt;
    if (!position) {
        noDay();
        return RefreshResult::NoDay;
    }
    m_elapsed = position->elapsed;
    m_view.minutesStudied = position->minutes;
    if (position->over) {
        endDay();
        return RefreshResult::DayOver;
    }
    m_view.timer5 = true;
    m_resumeMark = false;
    showPosition(*position, lengths);
    return RefreshResult::Running;
}

void LessonEngine::endDay() {
    if (m_resumeMark) {
        // Stopped before the notice: it is modal, and ticks during it must not show it again.
        m_view.timer5 = false;
        m_view.text7Visible = false;
        m_view.text7.clear();
        m_notifier.showNotice(kOverUnderResume, kNoticeTitle);
        return;
    }
    m_breakFlag = true;
    m_dayOver = true;
    m_resumeMark = false;
    announce();
    SetInfo();
}

void LessonEngine::showPosition(const Position& p, const DayLengths& lengths) {
    m_lessonCount = lengths.count;
    m_view.keshi = std::to_string(lengths.count);
    m_view.text1 = numberText(lengths.lesson);
    m_view.text2 = numberText(lengths.brk);
    ++m_view.boxesRevision;
    m_view.command1 = kStop;
    m_view.command2 = kPause;
    m_view.text4 = std::to_string(p.second);
    const std::string n = std::to_string(p.lesson);
    m_lesson = clampedLesson(p.lesson);
    m_breakFlag = !p.inLesson;
    m_phase = p.inLesson ? 1 : 2;
    if (p.inLesson) {
        m_view.status = "现在上第 " + n + " 节课！";
        m_view.text3 = std::to_string(p.inCycle);
        m_view.text5 = "0";
    } else {
        m_view.status = "现在下第 " + n + " 节课！";
        m_view.text3 = "0";
        m_view.text5 = numberText(static_cast<double>(p.inCycle) - lengths.lesson);
    }
}

// The end-of-day reset that follows the end-of-day announcement; the stored day stays as it was.
void LessonEngine::SetInfo() {
    m_view.timer5 = false;
    m_view.text5 = "0";
    m_view.text4 = "0";
    toIdle(kAllDone);
}

void LessonEngine::toIdle(const char* status) {
    m_view.text7Visible = false;
    m_view.text7.clear();
    DimClear();
    m_view.status = status;
    m_view.command2 = kExit;
    m_view.command1 = kStart;
    m_dayOver = true;
    m_lesson = 1;
    m_view.text3 = "0";
    m_breakFlag = false;
    m_view.frame1Enabled = true;
    SSet();
}

void LessonEngine::noDay() {
    m_view.timer5 = false;
    toIdle(kWelcome);
    m_notifier.showNotice(kNothingToResume, kNoticeTitle);
}

void LessonEngine::DimClear() {
    m_phase = 0;
    m_announcedPhase = 0;
    m_breakFlag = false;
    m_dayOver = false;
    m_lesson = 0;
    m_pauseCount.clear();
    m_elapsed = 0;
    m_view.minutesStudied = 0;
}

void LessonEngine::announce() {
    announceBell(m_folder, m_bellMode, BellMoment{m_lesson, m_breakFlag, m_dayOver}, m_med, m_notifier);
}

void LessonEngine::SaveTime(const std::string& keshi, const std::string& text1, const std::string& text2) {
    const auto ok = m_folder.okIni();
    WriteSetting(ok, k::kTime, k::kText2, text2);
    WriteSetting(ok, k::kTime, k::kText1, text1);
    WriteSetting(ok, k::kTime, k::kOption, keshi);
    WriteSetting(ok, k::kTime, k::kXiaKe, m_breakFlag ? "True" : "False");
    WriteSetting(ok, k::kTime, k::kOldTime, formatDateTime(m_clock.now()));
    WriteSetting(ok, k::kTime, k::kFirstSave, "YES");
}

// An empty count (no day started or resumed since the last reset) never blanks a stored day's count.
void LessonEngine::PauseTime() {
    if (!m_pauseCount.empty())
        WriteSetting(m_folder.okIni(), k::kTime, k::kPauseTime, m_pauseCount);
}

// The count in memory too: one left from a Resume that found its day over would otherwise count on
// from that old day's value if the new day is paused or the program left before its first refresh.
void LessonEngine::Pause_Clear() {
    m_pauseCount = "0";
    WriteSetting(m_folder.okIni(), k::kTime, k::kPauseTime, m_pauseCount);
}

bool LessonEngine::IsErrorInput(const std::string& text1, const std::string& text2) {
    if (leadingNumber(text1) != 0 && leadingNumber(text2) != 0)
        return false;
    m_prompter.ask("您输入的数不能为零！", "晴窗书院：", MessageIcon::Critical, MessageButtons::Ok);
    return true;
}

} // namespace qc
