// TockaTell: Tocka's telling part, started by Tocka for a full hour to tell. It tells the hour as
// the program would, and ends once the minute of the telling has passed and no notice is open.
#include "announce/logon_teller.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/no_display_exit.h"
#include "chrome/ui/notice_popup.h"
#include "settings/clock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

bool noticeOpen() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qc::NoDisplayExit noDisplay;
    QApplication app(argc, argv);
    noDisplay.connected();
    app.setFont(qc::songFont());
    app.setQuitOnLastWindowClosed(false);
    const auto folder = qc::ProgramFolder::forRunningProgram();

    qc::SystemClock clock;
    qc::QtMediaPlayer meds(folder);
    qc::QtMediaPlayer meds2(folder);
    qc::NoticePopup notices(folder);
    qc::PostedNoticePopup notifier(notices);
    qc::LogonTeller teller(folder, clock, {meds, meds2, notifier});
    for (qc::EventPlayer* player : {&meds, &meds2})
        QObject::connect(player, &qc::EventPlayer::failed, [&teller] { teller.voiceFailed(); });

    const qc::LogonCheck told = teller.check();
    if (!told.keepRunning)
        return 0;
    QTimer number;
    number.setSingleShot(true);
    number.setTimerType(Qt::PreciseTimer);
    QObject::connect(&number, &QTimer::timeout, [&teller] { teller.tellNumber(); });
    if (told.numberInMs)
        number.start(*told.numberInMs);

    // A telling fits in its minute; a notice stays until it is closed.
    bool minuteOver = false;
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&minuteOver] {
        if (minuteOver)
            QCoreApplication::quit();
    });
    QTimer::singleShot(qc::kRestMs, [&minuteOver] {
        minuteOver = true;
        if (!noticeOpen())
            QCoreApplication::quit();
    });
    return app.exec();
}
