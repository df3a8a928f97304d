#include "engine/lesson_engine.h"

#include "chrome/titles.h"
#include "settings/number.h"

#include <algorithm>
#include <limits>

// GCC 12 at -O3 reports a false -Wrestrict inside std::string when a short literal is assigned (GCC
// bug 105329); the assignments here are ordinary.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace qc {

namespace {

constexpr const char* kWelcome = "欢 迎 使 用 晴 窗 书 院";
constexpr const char* kAllDone = "本次全部课程学习完毕，谢谢！";
constexpr const char* kOverUnderResume = "本次学习完毕,请重新设定！";
constexpr const char* kNothingToResume = "没有可以继续的课程，请先设定课程并点“开始”！";

int clampedLesson(long long n) {
    return static_cast<int>(
        std::clamp<long long>(n, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

std::string phaseStatus(long long lesson, bool inLesson) {
    return (inLesson ? "现在上第 " : "现在下第 ") + std::to_string(lesson) + " 节课！";
}

} // namespace

std::string momentStatus(const BellMoment& moment) {
    return moment.dayOver ? kAllDone : phaseStatus(moment.lesson, !moment.breakFlag);
}

std::string_view command1Caption(DayState state) {
    return state == DayState::Idle ? "开始" : "停止";
}

std::string_view command2Caption(DayState state) {
    switch (state) {
    case DayState::Idle:
        return "退出";
    case DayState::Running:
        return "暂停";
    case DayState::Paused:
        return "继续";
    }
    return {};
}

std::optional<std::string> IsTimeError(const LoadMoment& moment, const DateTime& now) {
    if (moment.seconds < 0 || moment.seconds > 59)
        return "请您输入 0 到 59 范围的正确秒数,谢谢！";
    if (moment.minutes < 0 || moment.minutes > 59)
        return "请您输入 0 到 59 范围的正确分数,谢谢！";
    if (moment.hours < 0 || moment.hours > 23)
        return "本软件采用的是24小时精确计时方式，请输入 0 到 23 范围内的点数";
    const int given = moment.hours * 3600 + moment.minutes * 60 + moment.seconds;
    if (!moment.yesterday && given > now.hour * 3600 + now.minute * 60 + now.second)
        return "您载入的学习时间应该在当前时间：" + std::to_string(now.hour) + " 点 " +
               std::to_string(now.minute) + " 分 " + "之前";
    return std::nullopt;
}

LessonEngine::LessonEngine(const ProgramFolder& folder, const Clock& clock, Announcer& announcer,
                           QueuedNotifier& notifier, Prompter& prompter)
    : m_folder(folder), m_clock(clock), m_announcer(announcer), m_notifier(notifier), m_prompter(prompter) {}

bool LessonEngine::command1(const DayBoxes& boxes) {
    if (m_view.state == DayState::Idle)
        return start(boxes);
    stop();
    return false;
}

bool LessonEngine::command2() {
    switch (m_view.state) {
    case DayState::Idle:
        return true;
    case DayState::Running:
        pause();
        return false;
    case DayState::Paused:
        continueDay();
        return false;
    }
    return false;
}

bool LessonEngine::start(const DayBoxes& boxes) {
    if (m_view.state != DayState::Idle || IsErrorInput(boxes))
        return false;
    // The moment is read once: the stored start and the one the log hears of are the same second.
    const DateTime now = m_clock.now();
    // A day whose keys are not stored would be run from whatever day the file still holds.
    if (!SaveTime(boxes, now)) {
        cannotSave();
        return false;
    }
    m_dayOver = false;
    m_dayStart = now;
    m_lengths = {leadingNumber(boxes.lessonLength), leadingNumber(boxes.breakLength),
                 wholeNumber(boxes.lessonCount)};
    m_elapsed = 0;
    tell(DayTurn::Started);
    m_view.state = DayState::Running;
    m_view.engineTickOn = true;
    m_view.lessonCountEnabled = false;
    HSet();
    return true;
}

void LessonEngine::stop() {
    if (m_view.state == DayState::Idle)
        return;
    // Seconds paused so far must not count as study time when the day is taken up again.
    continueDay();
    tell(DayTurn::Stopped);
    toIdle(IdleText::Welcome);
}

void LessonEngine::pause() {
    if (m_view.state != DayState::Running)
        return;
    m_view.engineTickOn = false;
    m_view.pauseTickOn = true;
    m_view.state = DayState::Paused;
    tell(DayTurn::Paused);
}

void LessonEngine::continueDay() {
    if (m_view.state != DayState::Paused)
        return;
    m_view.engineTickOn = true;
    PauseTime();
    m_view.pauseTickOn = false;
    m_view.state = DayState::Running;
    tell(DayTurn::Continued);
}

bool LessonEngine::resume() {
    continueDay();
    m_dayOver = false;
    m_resumeMark = true;
    if (TimeRefresh() != RefreshResult::Running)
        return false;
    tell(DayTurn::Resumed);
    HSet();
    return true;
}

bool LessonEngine::load(const LoadMoment& moment) {
    if (auto error = IsTimeError(moment, m_clock.now())) {
        m_prompter.ask(*error, "载入错误：", MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }
    if (!SaveT(moment)) {
        cannotSave();
        return false;
    }
    return resume();
}

void LessonEngine::HSet() {
    m_view.settingsLocked = true;
}
void LessonEngine::SSet() {
    m_view.settingsLocked = false;
}

void LessonEngine::timerOff() {
    m_view.engineTickOn = false;
}

void LessonEngine::tick() {
    if (!m_view.engineTickOn)
        return;
    if (m_view.studyStripVisible)
        m_view.studyStrip = studyStripText(m_elapsed);
    if (m_view.state != DayState::Running)
        return;
    if (!phaseIsNew()) {
        TimeRefresh();
        return;
    }
    // A clock stepped back since the last tick finds a phase of this day already announced.
    if (TimeRefresh() != RefreshResult::Running || !phaseIsNew())
        return;
    // The phase this refresh found, which a late tick may have moved past the one that brought us
    // here; set before the announcement, so a tick that comes during it finds nothing to announce.
    m_announced = Announced{m_dayStart, *m_phase, m_elapsed};
    tell(DayTurn::PhaseChanged);
    // The break after the last lesson is the day's last second; its bell is the end-of-day bell
    // that the next refresh rings, not a second one just before it.
    if (m_breakFlag && m_lesson >= m_lessonCount)
        return;
    announce();
    if (m_view.state == DayState::Running && !m_dayOver && !m_view.studyStripVisible) {
        // Shown with its text at once, not as an empty strip until the next tick.
        m_view.studyStripVisible = true;
        m_view.studyStrip = studyStripText(m_elapsed);
    }
}

// A clock stepped back finds a phase of this day again, at fewer seconds studied than the last
// announcement: not new. Another start moment is another day.
bool LessonEngine::phaseIsNew() const {
    if (!m_phase)
        return false;
    if (!m_announced || m_announced->dayStart != m_dayStart)
        return true;
    return *m_phase != m_announced->phase && m_elapsed > m_announced->elapsed;
}

void LessonEngine::pauseTick(long long seconds) {
    if (!m_view.pauseTickOn || m_view.state != DayState::Paused || seconds <= 0)
        return;
    const long long count = wholeNumber(m_pauseCount);
    m_pauseCount = std::to_string(count < std::numeric_limits<long long>::max() - seconds
                                      ? count + seconds
                                      : std::numeric_limits<long long>::max());
}

void LessonEngine::progressTick() {
    if (!m_view.progressTickOn)
        return;
    const double used = m_breakFlag ? m_minutesIn.brk : m_minutesIn.lesson;
    const double whole = m_breakFlag ? m_lengths.brk : m_lengths.lesson;
    // Odd lengths (a negative one, halves rounded into the cycle) show an empty bar and the tick goes on.
    m_view.progress = whole > 0 && used >= 0 && used < whole ? used / whole : 0;
}

std::optional<long long> LessonEngine::secondsToNextTurn() const {
    if (m_view.state != DayState::Running || !m_view.engineTickOn)
        return std::nullopt;
    // A turn the last refresh found rings at the next tick.
    if (phaseIsNew())
        return 1;
    return qc::secondsToNextTurn(m_lengths, m_elapsed);
}

void LessonEngine::hideStudyStrip() {
    m_view.studyStripVisible = false;
}

void LessonEngine::showStudyStrip() {
    if (!m_view.studyStrip.empty())
        m_view.studyStripVisible = true;
}

void LessonEngine::saveAtExit() {
    PauseTime();
    if (m_view.state == DayState::Idle)
        return;
    // A running day went on since the last refresh (the tick may be off in the tray); a
    // paused one stands where its pause began.
    if (m_view.state == DayState::Running && !readPosition())
        return;
    tell(DayTurn::Closed);
}

LessonEngine::RefreshResult LessonEngine::TimeRefresh() {
    if (m_dayOver) {
        m_view.second = "0";
        return RefreshResult::DayOver;
    }
    const auto position = readPosition();
    if (!position) {
        noDay();
        return RefreshResult::NoDay;
    }
    m_view.minutesStudied = position->minutes;
    if (position->over) {
        endDay();
        return RefreshResult::DayOver;
    }
    m_view.engineTickOn = true;
    m_resumeMark = false;
    showPosition(*position, m_lengths);
    return RefreshResult::Running;
}

// The stored day where the clock stands now; its start, lengths and E are kept for the listener and
// the progress bar.
std::optional<Position> LessonEngine::readPosition() {
    const StoredDay day = readStoredDay(m_folder.okIni());
    m_pauseCount = day.pauseCount;
    const auto position =
        day.start ? positionOf(day.lengths, elapsedSeconds(m_clock.epochSeconds() - epochOfLocal(*day.start),
                                                           wholeNumber(m_pauseCount)))
                  : std::nullopt;
    if (position) {
        m_elapsed = position->elapsed;
        m_dayStart = *day.start;
        m_lengths = day.lengths;
    }
    return position;
}

void LessonEngine::endDay() {
    if (m_resumeMark) {
        // The day went on while nobody watched: the log hears of it as of a resume before its end.
        tell(DayTurn::Resumed);
        // Stopped before the notice, so that no later tick shows it again.
        m_view.engineTickOn = false;
        m_view.studyStripVisible = false;
        m_view.studyStrip.clear();
        m_notifier.showNotice(kOverUnderResume, kNoticeTitle);
        return;
    }
    m_breakFlag = true;
    m_dayOver = true;
    m_resumeMark = false;
    tell(DayTurn::Ended);
    announce();
    SetInfo();
}

void LessonEngine::showPosition(const Position& p, const DayLengths& lengths) {
    m_lessonCount = lengths.count;
    m_view.boxes = {std::to_string(lengths.count), numberText(lengths.lesson), numberText(lengths.brk)};
    ++m_view.boxesRevision;
    m_view.state = DayState::Running;
    m_view.second = std::to_string(p.second);
    m_lesson = clampedLesson(p.lesson);
    m_breakFlag = !p.inLesson;
    m_phase = 2 * p.lesson - (p.inLesson ? 1 : 0);
    m_view.status = phaseStatus(p.lesson, p.inLesson);
    m_view.welcome = false;
    if (p.inLesson) {
        m_minutesIn = {static_cast<double>(p.inCycle), 0};
        m_view.lessonMinutes = std::to_string(p.inCycle);
        m_view.breakMinutes = "0";
    } else {
        m_minutesIn = {0, static_cast<double>(p.inCycle) - lengths.lesson};
        m_view.lessonMinutes = "0";
        m_view.breakMinutes = numberText(m_minutesIn.brk);
    }
}

// The end-of-day reset that follows the end-of-day announcement; the stored day stays as it was.
void LessonEngine::SetInfo() {
    m_view.engineTickOn = false;
    m_minutesIn.brk = 0;
    m_view.breakMinutes = "0";
    m_view.second = "0";
    toIdle(IdleText::AllDone);
}

void LessonEngine::toIdle(IdleText text) {
    m_view.studyStripVisible = false;
    m_view.studyStrip.clear();
    DimClear();
    m_view.welcome = text == IdleText::Welcome;
    m_view.status = m_view.welcome ? kWelcome : kAllDone;
    m_view.state = DayState::Idle;
    m_dayOver = true;
    m_lesson = 1;
    m_minutesIn.lesson = 0;
    m_view.lessonMinutes = "0";
    m_breakFlag = false;
    m_view.lessonCountEnabled = true;
    SSet();
}

void LessonEngine::noDay() {
    m_view.engineTickOn = false;
    toIdle(IdleText::Welcome);
    m_notifier.showNotice(kNothingToResume, kNoticeTitle);
}

void LessonEngine::DimClear() {
    m_phase.reset();
    m_announced.reset();
    m_breakFlag = false;
    m_dayOver = false;
    m_lesson = 0;
    m_pauseCount.clear();
    m_elapsed = 0;
    m_view.minutesStudied = 0;
}

void LessonEngine::announce() {
    m_announcer.announce(BellMoment{m_lesson, m_breakFlag, m_dayOver});
}

void LessonEngine::tell(DayTurn turn) {
    if (m_listener)
        m_listener->dayTurned(turn, DayMoment{m_dayStart, m_clock.now(), m_lengths, m_elapsed});
}

// The day and Pause_Clear's count of 0 in one write. The count in memory too: one left from a Resume
// that found its day over would otherwise count on from that old day's value if the new day is paused
// or the program left before its first refresh.
bool LessonEngine::SaveTime(const DayBoxes& boxes, const DateTime& now) {
    if (!writeStoredDay(m_folder.okIni(), boxes, now))
        return false;
    m_pauseCount = "0";
    return true;
}

// The chosen moment becomes the day's start; the pause count of an earlier day goes with it.
bool LessonEngine::SaveT(const LoadMoment& moment) {
    DateTime start = dateOnly(m_clock.now());
    if (moment.yesterday)
        start = addDays(start, -1);
    start.hour = moment.hours;
    start.minute = moment.minutes;
    start.second = moment.seconds;
    return writeDayStart(m_folder.okIni(), start);
}

// An empty count (no day started or resumed since the last reset) never blanks a stored day's count.
void LessonEngine::PauseTime() {
    if (!m_pauseCount.empty() && !writePauseCount(m_folder.okIni(), m_pauseCount))
        cannotSave();
}

void LessonEngine::cannotSave() {
    m_notifier.showNotice(cannotSaveMessage(m_folder.okIni()), kNoticeTitle);
}

bool LessonEngine::IsErrorInput(const DayBoxes& boxes) {
    if (leadingNumber(boxes.lessonLength) != 0 && leadingNumber(boxes.breakLength) != 0)
        return false;
    m_prompter.ask("您输入的数不能为零！", "晴窗书院：", MessageIcon::Critical, MessageButtons::Ok);
    return true;
}

} // namespace qc
