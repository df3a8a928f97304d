#pragma once
// The way out of the program: the confirmed close ("您真的要退出吗？") and the end without a question
// ("X", SIGTERM, SIGHUP). Either stores the day's pause count (saveAtExit), hides the main window
// and says the program is to end now.
#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qc {

class LessonEngine;
class Prompter;
class QueuedNotifier;

// What was confirmed and could neither be stored nor set aside, as messages (settleKeptWrites).
using UnsettledWrites = std::function<std::vector<std::string>()>;

class ProgramExit : public QObject {
    Q_OBJECT
public:
    ProgramExit(QWidget& window, LessonEngine& engine, Prompter& dialg);

    // Asks, with the minutes studied in the title; ends on "是".
    void confirmClose();
    // Ends now, asking nothing. When `settle` leaves something confirmed that would be lost with the
    // program, the user is told and the program stays; the next end goes through all the same.
    void endProgram();
    // Ends now whatever is left unstored, which the exit then reports: a signal's end (a logout).
    void endNow();
    // Before the user's own end, `settle` stores or sets aside what is kept; what it cannot would
    // be lost, and is told through `notifier`.
    void settleBeforeEnd(UnsettledWrites settle, QueuedNotifier& notifier);

signals:
    void programEnds();

private:
    // True when the user has been told of what ending now would lose (and has not been before).
    bool toldOfLoss();

    QWidget& m_window;
    LessonEngine& m_engine;
    Prompter& m_dialg;
    UnsettledWrites m_settle;
    QueuedNotifier* m_notifier = nullptr;
    bool m_told = false;
};

} // namespace qc
