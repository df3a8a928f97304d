// The program: builds the main window from the concrete parts and wires the windows of the row.
#include "app/main_window.h"
#include "app/qt_texts.h"
#include "app/single_instance.h"
#include "bells/ui/dialog1.h"
#include "chrome/autostart_entries.h"
#include "chrome/clock.h"
#include "chrome/ui/event_tip.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/qt_prompter.h"
#include "chrome/ui/wait.h"
#include "countdown/time_strips.h"
#include "countdown/ui/timing_window.h"
#include "help/ui/help_window.h"
#include "plan/ui/plan_entry.h"

#include <QApplication>
#include <QIcon>

namespace {

// The windows of the row that other parts of the program provide.
void wireRow(qc::MainWindow& window, const qc::ProgramFolder& folder, const qc::Clock& clock) {
    window.setOpener(4, [&] { qc::openStudyPlan(folder, clock, window.dialg(), &window); });
    // Built at the first opening, afterwards only hidden: it keeps the user's last choices.
    window.setOpener(6, [&window, &folder, bells = static_cast<qc::Dialog1*>(nullptr)]() mutable {
        if (!bells)
            bells = new qc::Dialog1(folder, window.dialg(), window.Media(), &window);
        bells->exec();
    });
    window.setOpener(7, [&window, &folder, help = static_cast<qc::HelpWindow*>(nullptr)]() mutable {
        if (!help)
            help = new qc::HelpWindow(folder, &window);
        help->exec();
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(qc::songFont());
    qc::installChineseQtTexts(app);
    // The window may hide in the tray; the program ends only through its own close.
    app.setQuitOnLastWindowClosed(false);
    const qc::ProgramFolder folder(QCoreApplication::applicationDirPath().toStdString());
    app.setWindowIcon(QIcon(qc::programFile(folder, "qingchuang.png")));

    qc::SystemClock clock;
    qc::QtPrompter dialg;
    qc::PostedNoticePopup notifier(folder);
    qc::QtMediaPlayer med;
    qc::QtMediaPlayer media;
    qc::TimeStrips strips(folder, clock, [&clock](std::uint32_t ms) { qc::DelayWithEvents(clock, ms); });
    qc::NoticePopup modalNotifier(folder);
    qc::XdgAutostartEntries autostart;
    qc::QtProgramStarter starter;
    qc::MainWindow window(folder, {clock, dialg, notifier, med, media, strips});
    med.setVideoAnchor(&window);
    wireRow(window, folder, clock);
    window.setOpener(1, qc::timingWindowOpener(
                            folder, {clock, dialg, modalNotifier, autostart, starter, strips}, &window));
    window.show();

    qc::SingleInstance instance;
    if (!instance.claim()) {
        instance.wakeFirst();
        qc::showAlreadyRunning();
        return 0;
    }
    QObject::connect(&instance, &qc::SingleInstance::anotherStarted, &window, &qc::MainWindow::bringToFront);
    QObject::connect(&window, &qc::MainWindow::programEnds, &app, &QCoreApplication::quit);
    window.startUp();
    return app.exec();
}
