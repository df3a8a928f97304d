#pragma once
// Runs the program's beat on one Qt timer, set each time the event loop is about to sleep to the
// beat's next wake-up, so that whatever changed meanwhile (a click, a choice) is followed.
#include <QObject>
#include <QTimer>

class QAbstractEventDispatcher;

namespace qc {

class ProgramBeat;

class QtBeat : public QObject {
public:
    QtBeat(ProgramBeat& beat, QAbstractEventDispatcher& dispatcher, QObject* parent = nullptr);

private:
    void schedule();

    ProgramBeat& m_beat;
    QTimer m_timer;
};

} // namespace qc
