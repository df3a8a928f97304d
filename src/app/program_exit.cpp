/*
 * Handles ending the program. confirmClose asks and then goes to endProgram. endProgram first
 * checks, through toldOfLoss, whether anything confirmed would be lost; if so it warns once and
 * stays, and the next attempt goes on to endNow. endNow saves, hides the window and emits
 * programEnds. Nothing is checked until settleBeforeEnd has supplied the settle function.
 */
#include "app/program_exit.h"

#include "chrome/seams.h"
#include "chrome/titles.h"
#include "engine/lesson_engine.h"

#include <QWidget>

#include <string>
#include <utility>

namespace qc {

namespace {

constexpr const char* kNotEndedText =
    "程序没有退出：上面的内容还没能存到磁盘上（磁盘可能满了），程序会一直再试，腾出空间后再退出即可；"
    "仍要退出，就再退出一次，这些内容会丢失。";

} // namespace

ProgramExit::ProgramExit(QWidget& window, LessonEngine& engine, Prompter& dialg)
    : QObject(&window), m_window(window), m_engine(engine), m_dialg(dialg) {}

void ProgramExit::confirmClose() {
    const std::string title = "您共学习了： " + std::to_string(m_engine.view().minutesStudied) + " 分钟";
    if (m_dialg.ask("您真的要退出吗？", title, MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes)
        endProgram();
}

void ProgramExit::settleBeforeEnd(UnsettledWrites settle, QueuedNotifier& notifier) {
    m_settle = std::move(settle);
    m_notifier = &notifier;
}

bool ProgramExit::toldOfLoss() {
    // Returns false when settleBeforeEnd was never called or the user has already been warned, so
    // the end goes ahead.
    if (!m_settle || m_told)
        return false;
    std::vector<std::string> lost = m_settle();
    if (lost.empty())
        return false;
    m_told = true;
    std::string message;
    for (const std::string& line : lost)
        message += line + "\n";
    // `m_notifier` is set together with `m_settle`, so it is not null once `m_settle` is set.
    m_notifier->showNotice(message + kNotEndedText, kNoticeTitle);
    return true;
}

void ProgramExit::endProgram() {
    if (toldOfLoss())
        return;
    endNow();
}

void ProgramExit::endNow() {
    // The save comes before the window is hidden and before the signal that ends the program.
    m_engine.saveAtExit();
    m_window.hide();
    emit programEnds();
}

} // namespace qc
