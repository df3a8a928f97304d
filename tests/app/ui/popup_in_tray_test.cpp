// A reminder's popup left open while the main window rests in the tray holds nothing up: the next
// bell, the next reminder and the hour come on time, each from the one beat's wake-ups.
#include "announce/hour_announcement.h"
#include "app/tray_states.h"
#include "beat/timed_jobs.h"
#include "bells/bell_rule.h"
#include "chrome/ui/notice_popup.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "support/main_window_rig.h"
#include "support/shown_notices.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qc {
namespace {

// The real popup, and a line for each notice asked of it at the clock's moment.
class LoggedPopup final : public ClosingNotifier {
public:
    LoggedPopup(NoticePopup& popup, const Clock& clock, std::vector<std::string>& log)
        : m_popup(popup), m_clock(clock), m_log(log) {}
    void showNotice(const std::string& message, const std::string& title,
                    std::function<void()> closed) override {
        m_log.push_back(formatTime(m_clock.now()) + " " + message);
        m_popup.showNotice(message, title, std::move(closed));
    }

private:
    NoticePopup& m_popup;
    const Clock& m_clock;
    std::vector<std::string>& m_log;
};

// What the bells and the hour's words say, at the clock's moment.
class LoggedWords final : public Announcer, public QueuedNotifier {
public:
    LoggedWords(const Clock& clock, std::vector<std::string>& log) : m_clock(clock), m_log(log) {}
    void announce(const BellMoment& moment) override {
        m_log.push_back(formatTime(m_clock.now()) + (moment.breakFlag ? " 下" : " 上") +
                        std::to_string(moment.lesson));
    }
    void showNotice(const std::string& message, const std::string&) override {
        m_log.push_back(formatTime(m_clock.now()) + " " + message);
    }

private:
    const Clock& m_clock;
    std::vector<std::string>& m_log;
};

TEST(PopupInTheTray, HoldsUpNeitherTheBellNorTheNextReminderNorTheHour) {
    test::MainWindowRig rig;
    std::vector<std::string> log;
    LoggedWords words(rig.clock, log);
    rig.engine = std::make_unique<LessonEngine>(rig.folder, rig.clock, words, rig.notifier, rig.prompter);
    ASSERT_TRUE(writeRingWhileHidden(rig.folder, true));
    NoticePopup notices(rig.folder);
    LoggedPopup popup(notices, rig.clock, log);
    ReminderCheck reminders(rig.folder, rig.clock, popup);
    rig.eachSecond.add(reminders);
    test::RecordingPlayer meds, meds2;
    HourAnnouncement announcement(rig.folder, rig.clock, {meds, meds2, words});
    announcement.choose({AnnounceMode::EveryHour, OutputKind::Text, {}});
    announcement.enable(AnnounceTimer::Timer1, true);

    auto window = rig.mainWindow();
    ProgramBeat& beat = *rig.beat;
    addHourAnnouncement(beat, announcement);
    window->show();
    window->startUp();
    // A day of 58-minute lessons from 8:01: the first lesson ends at 8:59.
    rig.clock.set(DateTime{2003, 5, 6, 8, 1, 0});
    test::findWidget<QComboBox>(*window, "Text1")->setEditText(QStringLiteral("58"));
    test::click(*window, "Command1");
    for (const DateTime& moment : {DateTime{2003, 5, 6, 8, 58, 0}, DateTime{2003, 5, 6, 8, 59, 30}})
        ASSERT_TRUE(SaveCalendarTime(rig.folder, moment, moment, "复习"));
    const auto runUntil = [&](const DateTime& end) {
        while (true) {
            beat.follow();
            const long long wait = beat.millisecondsToWake().value();
            if (epochOfLocal(rig.clock.now()) + (wait + 999) / 1000 > epochOfLocal(end))
                break;
            rig.clock.advanceMilliseconds(static_cast<std::uint32_t>(wait));
            beat.wake();
            QApplication::processEvents(); // the popups' turns come from the event loop
        }
    };
    runUntil(DateTime{2003, 5, 6, 8, 58, 1});
    ASSERT_EQ(test::shownNotices().size(), 1U) << "the first reminder shows, and is left open";

    window->places().goToTray();
    ASSERT_TRUE(beat.resting());
    runUntil(DateTime{2003, 5, 6, 9, 0, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"8:01:02 上1", "8:58:01 复习", "8:59:01 下1", "8:59:31 复习",
                                             "9:00:00 现在是早晨：9 点整"}));
    ASSERT_EQ(test::shownNotices().size(), 1U) << "one popup at a time";
    test::click(*test::shownNotices()[0], "Command1");
    QApplication::processEvents();
    EXPECT_EQ(test::shownNotices().size(), 1U) << "the second reminder shows as the first closes";
}

} // namespace
} // namespace qc
