#include "engine/lesson_engine.h"

namespace qc {

LessonEngine::LessonEngine(const ProgramFolder& folder, const Clock& clock, SoundPlayer& med,
                           Notifier& notifier, Prompter& prompter, int bellMode)
    : m_folder(folder), m_clock(clock), m_med(med), m_notifier(notifier), m_prompter(prompter),
      m_bellMode(bellMode) {}

bool LessonEngine::start(const std::string&, const std::string&, const std::string&) {
    return false;
}
void LessonEngine::stop() {}
void LessonEngine::pause() {}
void LessonEngine::continueDay() {}
void LessonEngine::resume() {}
void LessonEngine::HSet() {}
void LessonEngine::timerOff() {}
void LessonEngine::tick() {}
void LessonEngine::pauseTick() {}
void LessonEngine::progressTick(const std::string&, const std::string&) {}
void LessonEngine::hideStudyStrip() {}
void LessonEngine::showStudyStrip() {}
void LessonEngine::saveAtExit() {}

} // namespace qc
