#include "app/program_exit.h"

#include "chrome/seams.h"
#include "engine/lesson_engine.h"

#include <QWidget>

#include <string>

namespace qc {

ProgramExit::ProgramExit(QWidget& window, LessonEngine& engine, Prompter& dialg)
    : QObject(&window), m_window(window), m_engine(engine), m_dialg(dialg) {}

void ProgramExit::confirmClose() {
    const std::string title = "您共学习了： " + std::to_string(m_engine.view().minutesStudied) + " 分钟";
    if (m_dialg.ask("您真的要退出吗？", title, MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes)
        endProgram();
}

void ProgramExit::endProgram() {
    m_engine.saveAtExit();
    m_window.hide();
    emit programEnds();
}

} // namespace qc
