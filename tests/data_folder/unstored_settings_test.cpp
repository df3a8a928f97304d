// A settings change that cannot be stored, subsystem by subsystem: the user is told
// "无法保存设置文件：" (or, for the study log's choices, "无法保存学习记录文件：") and the path, and the
// change is not taken as done, so its window stays open with what was entered.
#include "countdown/time_strips.h"
#include "countdown/timing_choices.h"
#include "history/log_choices.h"
#include "history/study_log.h"
#include "plan/plan_board.h"
#include "plan/plan_wizard_editor.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

// The day every case plans from, matching the fake clock's date.
const DateTime kToday{2003, 5, 6};

// Holds one case's folder, clock and doubles; each case builds a fresh one, so a blocked folder or
// a recorded message never carries into the next case.
struct Unwritable {
    // A folder where ok.ini was: no settings file can be stored there.
    void makeUnwritable() {
        // An existing ok.ini is moved away first, since create_directory cannot put a folder where
        // a file already stands.
        if (std::filesystem::exists(folder.okIni()))
            std::filesystem::rename(folder.okIni(), dir / "moved away");
        std::filesystem::create_directory(folder.okIni());
    }
    // A folder where the study log belongs.
    void makeLogUnwritable() { std::filesystem::create_directory(log()); }
    std::filesystem::path log() const { return folder.dataFile(kStudyLogFile); }
    // The same parts a timing window receives, so TimingChoices stores, notifies and launches
    // through these doubles.
    TimingParts timing() { return {clock, prompter, notifier, autostart, starter, strips}; }
    // Gathers everything the user was shown in one fixed order: notices, then questions, then
    // board replies. Notices and questions are rendered as "message | title", so one comparison
    // checks both text and title.
    std::vector<std::string> told() const {
        std::vector<std::string> messages;
        for (const auto& notice : notifier.notices)
            messages.push_back(notice.message + " | " + notice.title);
        for (const auto& question : prompter.questions)
            messages.push_back(question.message + " | " + question.title);
        for (const auto& message : replied)
            messages.push_back(message.text);
        return messages;
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    test::ScriptedPrompter prompter;
    test::RecordingNotifier notifier;
    test::RecordingAutostart autostart;
    test::RecordingStarter starter;
    TimeStrips strips{folder, clock, 0};
    std::vector<PlanMessage> replied; // what a board answered
};

// The expected failure text names the full path of ok.ini.
std::string settingsNotStored(const Unwritable& u) {
    return "无法保存设置文件：" + u.folder.okIni().string();
}

std::string logNotStored(const Unwritable& u) {
    return "无法保存学习记录文件：" + u.log().string();
}

// One subject over a 30-day span with 20 spare days; the plan board case checks that these 20 are
// still the shift budget after a failed store.
NewPlan onePlan() {
    NewPlan plan;
    plan.records = {{"语文", 2, 2, 0}};
    plan.start = kToday;
    plan.end = addDays(kToday, 30);
    plan.spareDays = 20;
    return plan;
}

TEST(UnstoredSettings, AreToldAndNotTakenAsDone) {
    const std::string title = " | 晴 窗 书 院";
    struct Case {
        const char* subsystem;
        // The change; true when taken as done, with `kept` saying whether the entries stayed.
        std::function<bool(Unwritable&, bool& kept)> change;
        std::vector<std::string> toldFirst; // what the user hears before the failure
        std::string titled;                 // how the failure's notice is titled, if it has a title
        // The four settings cases use the ok.ini message; only the two study-log cases set
        // logNotStored.
        std::string (*notStored)(const Unwritable&) = settingsNotStored;
    } cases[] = {
        {"countdown",
         [](Unwritable& u, bool& kept) {
             // Blocked before the choices are built, so the failure comes from the countdown's own
             // store.
             u.makeUnwritable();
             TimingChoices choices(u.folder, u.timing());
             choices.setName("考试");
             choices.setEndDay(addDays(kToday, 3));
             const bool done = choices.startCountdown();
             // The entered name must still be in the choices, and the countdown strip must not
             // have been shown.
             kept = choices.view().inputs.name == "考试" && !u.strips.view().countdown.visible;
             return done;
         },
         {},
         title},
        {"counting",
         [](Unwritable& u, bool& kept) {
             u.makeUnwritable();
             TimingChoices choices(u.folder, u.timing());
             choices.chooseCounting(CountingChoice::Start);
             const bool done = choices.confirm();
             // A failed store must leave the Start choice in place with no autostart entry and
             // nothing launched.
             kept = choices.view().counting == CountingChoice::Start && u.autostart.entries.empty() &&
                    u.starter.started.empty();
             return done;
         },
         {},
         title},
        {"plan wizard",
         [](Unwritable& u, bool& kept) {
             u.makeUnwritable();
             PlanWizardEditor editor(kToday, u.folder.okIni(), u.prompter);
             editor.setEnd(addDays(kToday, 30));
             // The first wizard page must be accepted before its rows can be filled in.
             EXPECT_TRUE(editor.next());
             editor.wizard()->setName(1, "语文");
             editor.wizard()->chooseChapters(1, 2);
             editor.wizard()->choosePasses(1, 0);
             const bool done = editor.save();
             // The wizard must still exist with its first row's name, so the window can stay open
             // with what was entered.
             kept = editor.wizard() && editor.wizard()->row(1).name == "语文";
             return done;
         },
         {"实际学习了:2剩余天数:25经过天数：31总复习：4休息天数：0除休息日外的工作日：27" + title},
         title},
        {"plan board",
         [](Unwritable& u, bool& kept) {
             // The plan is stored and the board opened while ok.ini is still a file; only then is
             // it blocked, so the failure comes from the shift's store.
             EXPECT_TRUE(savePlan(u.folder.okIni(), onePlan()));
             std::optional<PlanBoard> board = PlanBoard::open(u.folder.okIni());
             u.makeUnwritable();
             const PlanReply reply = board->shiftPressed(2);
             u.replied = reply.messages;
             // The budget stays at onePlan's 20, and a reply that does not close counts as not
             // done; board messages carry no title, hence the empty suffix.
             kept = board->shiftBudget() == 20;
             return reply.close;
         },
         {},
         ""},
        {"daily goal",
         [](Unwritable& u, bool& kept) {
             // Only the log's place is blocked, so the message names the log path and ok.ini is
             // untouched.
             u.makeLogUnwritable();
             LogChoices choices(u.log(), u.notifier);
             const bool done = choices.setDailyGoal(6);
             kept = !readStudyLog(u.log()).dailyGoal; // the window's box keeps the 6
             return done;
         },
         {},
         title,
         logNotStored},
        {"away option",
         [](Unwritable& u, bool& kept) {
             u.makeLogUnwritable();
             LogChoices choices(u.log(), u.notifier);
             const bool done = choices.setAwayNotCounted(true);
             kept = !readStudyLog(u.log()).awayNotCounted; // the window's box stays ticked
             return done;
         },
         {},
         title,
         logNotStored},
    };
    for (const Case& c : cases) {
        // Labels every failure with the case it came from.
        SCOPED_TRACE(c.subsystem);
        Unwritable u;
        bool kept = false;
        EXPECT_FALSE(c.change(u, kept));
        EXPECT_TRUE(kept);
        // The expected list is the case's earlier messages followed by the failure; for the
        // countdown that is only "无法保存设置文件：" plus the ok.ini path and " | 晴 窗 书 院".
        std::vector<std::string> told = c.toldFirst;
        told.push_back(c.notStored(u) + c.titled);
        EXPECT_EQ(u.told(), told);
    }
}

} // namespace
} // namespace qc
