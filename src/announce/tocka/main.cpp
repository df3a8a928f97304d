// Tocka: tells the hours from logon on, from the same Voice settings as the program. No window of
// its own; it ends when the announcement is switched off or handed back to the program.
#include "announce/logon_teller.h"
#include "chrome/clock.h"
#include "chrome/command_line.h"
#include "chrome/single_run.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/no_display_exit.h"
#include "chrome/ui/notice_popup.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    if (const std::optional<int> answered = qc::answerCommandLine(
            argc, argv, "Tocka", "晴窗书院的整点报时程序：开机后按报时设置报时。", std::cout))
        return *answered;
    qc::NoDisplayExit noDisplay;
    QApplication app(argc, argv);
    noDisplay.connected();
    const qc::SingleRun run("Tocka");
    if (!run.claimed())
        return 0;
    app.setFont(qc::songFont());
    // Closing a notice must not end the companion.
    app.setQuitOnLastWindowClosed(false);
    const auto folder = qc::ProgramFolder::forRunningProgram();

    qc::SystemClock clock;
    qc::QtMediaPlayer meds;
    qc::QtMediaPlayer meds2;
    qc::NoticePopup notices(folder);
    qc::PostedNoticePopup notifier(notices);
    qc::LogonTeller teller(folder, clock, {meds, meds2, notifier});
    for (qc::EventPlayer* player : {&meds, &meds2})
        QObject::connect(player, &qc::EventPlayer::failed, [&teller] { teller.voiceFailed(); });

    QTimer check;
    QTimer number;
    for (QTimer* timer : {&check, &number}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&number, &QTimer::timeout, [&teller] { teller.tellNumber(); });
    QObject::connect(&check, &QTimer::timeout, [&] {
        const qc::LogonCheck next = teller.check();
        if (!next.keepRunning) {
            QCoreApplication::quit();
            return;
        }
        check.start(next.nextCheckMs);
        if (next.numberInMs)
            number.start(*next.numberInMs);
    });
    check.start(0);
    return app.exec();
}
