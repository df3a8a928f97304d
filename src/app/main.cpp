// The program: builds the parts, wires the main window to them and to the windows of its row.
#include "announce/announcement_model.h"
#include "announce/hour_announcement.h"
#include "announce/ui/announcement_opener.h"
#include "announce/ui/voice_failures.h"
#include "app/end_signal.h"
#include "app/main_window.h"
#include "app/pending_settings.h"
#include "app/program_exit.h"
#include "app/qt_texts.h"
#include "app/resume_load_window.h"
#include "app/single_instance.h"
#include "app/tray_icon.h"
#include "app/tray_states.h"
#include "beat/program_beat.h"
#include "beat/timed_jobs.h"
#include "beat/ui/qt_beat.h"
#include "bells/bell_rule.h"
#include "bells/ui/bell_settings_window.h"
#include "bells/ui/bell_sound_failures.h"
#include "chrome/autostart_entries.h"
#include "chrome/command_line.h"
#include "chrome/ui/desktop_notifier.h"
#include "chrome/ui/first_frame.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/no_display_exit.h"
#include "chrome/ui/notice_popup.h"
#include "chrome/ui/program_style.h"
#include "chrome/ui/qt_prompter.h"
#include "chrome/ui/read_ahead.h"
#include "chrome/ui/settings_glance_per_wake.h"
#include "chrome/ui/window_manager.h"
#include "chrome/ui/work_aside.h"
#include "countdown/time_strips.h"
#include "countdown/ui/timing_window.h"
#include "engine/lesson_engine.h"
#include "help/ui/help_window.h"
#include "history/away_watch.h"
#include "history/day_recorder.h"
#include "history/sleep_watch.h"
#include "history/today_line.h"
#include "history/ui/desktop_idle_source.h"
#include "history/ui/study_stats_window.h"
#include "plan/plan_day.h"
#include "plan/ui/plan_chooser_window.h"
#include "reminders/reminder_check.h"
#include "reminders/ui/reminder_buttons.h"
#include "reminders/ui/reminder_calendar_window.h"
#include "settings/clock.h"
#include "settings/ini_file.h"
#include "sync/ui/calendar_sync.h"
#include "sync/ui/calendar_sync_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A settings window built at its first opening and afterwards only hidden, so it keeps the user's
// last choices for the rest of the run.
template <typename Window, typename Make> std::function<void()> keptWindow(Make make) {
    return [make = std::move(make), window = static_cast<Window*>(nullptr)]() mutable {
        if (!window)
            window = make();
        window->exec();
    };
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = qc::answerCommandLine(
            argc, argv, "qingchuang", "晴窗书院：上课计时与铃声、学习计划、提醒、整点报时和开机计时。",
            std::cout))
        return *answered;
    // The window changes a few figures a second. Drawn through shared memory, each change makes the
    // X server send word back, waking the program twice more; sent plainly, nothing comes back.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // On a Wayland desktop the windows go through XWayland where it runs: only X11 lets a window
    // shape itself by its mask, keep its place and keep the notice on top. QT_QPA_PLATFORM chooses.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    const auto folder = qc::ProgramFolder::forRunningProgram();
    // The window never waits for another program holding the data folder: a write is kept and
    // tried again on a later tick.
    qc::setWriteWait(qc::kTryOnce);
    // What the last run confirmed but could not store, before anything reads the folder.
    const std::vector<std::string> notTaken = qc::takeKeptAside(folder);
    qc::WorkAside ahead([&folder] {
        qc::readFontconfig();
        qc::readAhead(folder, qc::MainWindow::kFirstPictures);
    });
    qc::NoDisplayExit noDisplay;
    QApplication app(argc, argv);
    noDisplay.connected();
    qc::glanceAtSettingsPerWake(*QAbstractEventDispatcher::instance());
    app.setStyle(new qc::ProgramStyle);
    ahead.wait();
    qc::loadSongFaces(folder);
    app.setFont(qc::songFont());
    qc::installChineseQtTexts(app);
    // The window may hide in the tray; the program ends only through its own close.
    app.setQuitOnLastWindowClosed(false);

    qc::SystemClock clock;
    // Every timed job runs on this one beat; the main window tells it whether it is in sight.
    qc::ProgramBeat beat(clock);
    qc::QtBeat beatTimer(beat, *QAbstractEventDispatcher::instance());
    qc::QtPrompter dialg;
    // One popup for the whole program: every notice, queued or told when closed, waits its turn on it.
    qc::NoticePopup notices(folder);
    qc::PostedNoticePopup notifier(notices);
    // Bells and hour announcements reach the desktop too while the main window is out of sight.
    const qc::DesktopNotifier desktop(folder.file("qingchuang.png"));
    const auto away = [&beat] { return beat.resting(); };
    qc::AlsoOnDesktop<qc::QueuedNotifier> awayNotices(notifier, desktop, away);
    qc::QtMediaPlayer med(folder);
    qc::QtClickPlayer media(folder);
    // Each bell reads the bell settings afresh: a choice confirmed in 铃声设定 rings from the next bell.
    qc::BellAnnouncer bells(folder, med, awayNotices);
    // A bell that rings while the window is in the tray ("隐藏时也打铃") reaches the desktop in words.
    qc::OnDesktopWhileAway bellWords(desktop, away);
    bells.alsoInWords(bellWords);
    qc::tellSoundFailures(med, bells);
    qc::LessonEngine engine(folder, clock, bells, notifier, dialg);
    qc::StudyLog studyLog(folder.dataFile(qc::kStudyLogFile));
    qc::DayRecorder recorder(studyLog, folder.okIni(), clock, notifier);
    engine.setDayListener(recorder);
    // Asked once a minute while a day runs; logs nothing unless the statistics window's option is on.
    const auto idle = qc::desktopIdleSource();
    qc::AwayWatch awayWatch(studyLog, *idle, clock, notifier);
    qc::SleepWatch sleepWatch(studyLog, clock, notifier,
                              [&engine] { return engine.view().state != qc::DayState::Idle; });
    qc::TimeStrips strips(folder, clock);
    qc::OnDesktopWhileAway countdownEnd(desktop, away);
    strips.setEndNotifier(countdownEnd);
    qc::XdgAutostartEntries autostart;
    qc::QtProgramStarter starter;
    qc::MainWindow window(folder, {engine, dialg, notifier, med, media, strips, beat});
    dialg.setOwner(&window);
    notices.setOwner(&window);
    med.setVideoAnchor(&window);
    window.places().setMinimiseRestorable(qc::windowManagerRunning());
    // A reminder's desktop notification stays until it is dismissed, and can put the reminder off.
    qc::AlsoOnDesktopWithButtons awayReminders(notices, desktop, away,
                                               qc::reminderButtons(folder, clock, desktop));
    qc::ReminderCheck reminders(folder, clock, awayReminders);
    qc::PendingSettings pendingSettings(notifier);
    for (const std::string& message : notTaken)
        notifier.showNotice(message, qc::kNoticeTitle);

    // The hour announcement has players of its own: telling the hour cuts into no bell or film.
    qc::QtMediaPlayer meds(folder);
    qc::QtMediaPlayer meds2(folder);
    qc::HourAnnouncement announcement(folder, clock, {meds, meds2, awayNotices});
    qc::tellVoiceFailures(meds, meds2, announcement);
    // Calendar sync loads its network client only once it is switched on.
    qc::CalendarSync calendarSync(folder, clock, notifier);
    std::function<void()> keptCalendarSync =
        keptWindow<qc::CalendarSyncWindow>([&] { return new qc::CalendarSyncWindow(calendarSync, &window); });
    // One window, whichever way it is opened.
    const auto openCalendarSync = [&keptCalendarSync] { keptCalendarSync(); };
    qc::addTimedJobs(beat, {engine,
                            strips,
                            {&pendingSettings, &reminders, &sleepWatch},
                            {&awayWatch, &recorder},
                            &announcement,
                            &calendarSync.beat()});
    const qc::AnnouncementParts announcementParts{autostart, starter, awayNotices};
    qc::AnnouncementOpener announcementWindow(&window, folder, announcement, announcementParts);
    using qc::RowButton;
    const std::pair<RowButton, std::function<void()>> row[] = {
        {RowButton::Timing,
         qc::timingWindowOpener(folder, {clock, dialg, notices, autostart, starter, strips}, &window)},
        {RowButton::Announcement, [&announcementWindow] { announcementWindow.open(); }},
        {RowButton::ResumeLoad, keptWindow<qc::ResumeLoadWindow>([&] {
             auto* resume = new qc::ResumeLoadWindow(folder, engine, &window);
             QObject::connect(resume, &qc::ResumeLoadWindow::dayChanged, &window, &qc::MainWindow::showDay);
             return resume;
         })},
        {RowButton::PlanChooser, [&] { qc::openPlanChooser(folder, clock, dialg, &window); }},
        {RowButton::Reminders, keptWindow<qc::ReminderCalendarWindow>([&] {
             auto* calendar = new qc::ReminderCalendarWindow(folder, clock, notices, &window);
             reminders.setOnStoreChanged([calendar] { calendar->refreshMarks(); });
             calendar->addCalendarSyncOpener(openCalendarSync);
             return calendar;
         })},
        {RowButton::BellSettings, keptWindow<qc::BellSettingsWindow>([&] {
             return new qc::BellSettingsWindow(folder, dialg, media, notifier, &window);
         })},
        {RowButton::Help, keptWindow<qc::HelpWindow>([&] { return new qc::HelpWindow(folder, &window); })},
        // Built afresh at every opening: it shows the log as it is now.
        {RowButton::Statistics,
         [&] {
             qc::StudyStatsWindow stats(folder, clock, notifier, &window);
             stats.exec();
         }},
    };
    for (const auto& [button, open] : row)
        window.setOpener(button, open);
    qc::TodayLine today(folder.okIni(), folder.dataFile(qc::kStudyLogFile), clock);
    window.setTodayPlan([&today] { return today.text(); });
    window.setTodayMinutes([&today] { return today.minutes(); });
    window.show();
    const auto setProgramIcon = [&app, &folder] {
        app.setWindowIcon(QIcon(qc::programFile(folder, "skin/window.png")));
    };

    qc::SingleInstance instance;
    if (!instance.claim()) {
        setProgramIcon();
        instance.wakeFirst();
        qc::showAlreadyRunning();
        return qc::storeKeptWritesAtExit(folder) ? 0 : 1; // what it took from aside, aside again
    }
    // What the first sight of the window need not wait for: a small icon, the tray icon and the
    // hidden announcement window. After the claim: a second copy must not tell the hour.
    qc::afterFirstFrame(&window, [&] {
        setProgramIcon();
        window.addTrayIcon();
        if (auto* tray = window.findChild<qc::TrayIcon*>())
            QObject::connect(tray, &qc::TrayIcon::calendarSyncChosen, &window, openCalendarSync);
        announcementWindow.LoadVoiceTime();
    });
    QObject::connect(&instance, &qc::SingleInstance::anotherStarted, &window.places(),
                     &qc::TrayStates::bringToFront);
    QObject::connect(&window.exit(), &qc::ProgramExit::programEnds, &app, &QCoreApplication::quit);
    qc::EndSignal endSignal;
    QObject::connect(&endSignal, &qc::EndSignal::received, &window.exit(), &qc::ProgramExit::endNow);
    window.exit().settleBeforeEnd([&folder] { return qc::settleKeptWrites(folder); }, notifier);
    window.startUp();
    const int code = app.exec();
    return qc::storeKeptWritesAtExit(folder) ? code : std::max(code, 1);
}
