#pragma once
// The way out of the program: the confirmed close ("您真的要退出吗？") and the end without a question
// ("X", SIGTERM, SIGHUP). Either stores the day's pause count (saveAtExit), hides the main window
// and says the program is to end now.
#include <QObject>

class QWidget;

namespace qc {

class LessonEngine;
class Prompter;

class ProgramExit : public QObject {
    Q_OBJECT
public:
    ProgramExit(QWidget& window, LessonEngine& engine, Prompter& dialg);

    // Asks, with the minutes studied in the title; ends on "是".
    void confirmClose();
    // Ends now, asking nothing.
    void endProgram();

signals:
    void programEnds();

private:
    QWidget& m_window;
    LessonEngine& m_engine;
    Prompter& m_dialg;
};

} // namespace qc
