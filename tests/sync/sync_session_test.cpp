/*
 * Runs whole syncs of one or two Device folders against a FakeCalendarServer and checks that
 * Calendar.dat and the server's reminders collection end up alike. The cases cover edits on either
 * side, conflicts, an unreachable or cut-off server, servers without sync tokens, events that are
 * no reminders, failed local writes and the one-way plan collection. serverLines turns server
 * events into Calendar.dat lines, so the two sides compare directly.
 */
#include "sync/sync_session.h"

#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "settings/stored_lines.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "sync/fake_calendar_server.h"
#include "sync/sync_device.h"
#include "sync/sync_state.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qc {
namespace {

constexpr const char* kReminders = "/u/reminders/";
constexpr const char* kPlan = "/u/plan/";

class SyncSession : public ::testing::Test {
protected:
    // The server answers synchronously, so runSync has called back before it returns; otherwise
    // the check fails and an empty outcome is returned.
    SyncOutcome sync(test::Device& device, SyncTarget target = {kReminders, {}, {}}) {
        std::optional<SyncOutcome> outcome;
        runSync(device.folder, clock, server, std::move(target), device.uidMaker(),
                [&outcome](SyncOutcome o) { outcome = std::move(o); });
        EXPECT_TRUE(outcome) << "the fake answers at once";
        return outcome.value_or(SyncOutcome{});
    }

    // The server's reminders as Calendar.dat lines (UTF-8), sorted.
    std::vector<std::string> serverLines() const {
        std::vector<std::string> out;
        // Only parseable, non-repeating events of the reminders collection count, formatted as a
        // stored line: alarm moment, %, summary.
        for (const auto& [href, stored] : server.events)
            if (href.starts_with(kReminders))
                if (auto parsed = parseCalendarObject(stored.body); parsed && !parsed->repeats)
                    out.push_back(formatDateTime(parsed->alarmMoment) + "%" + parsed->event.summary);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Stored through store, so the event gets a fresh version and ETag, as another client's would.
    std::string phonePut(const std::string& uid, const DateTime& at, const std::string& summary) {
        const std::string href = std::string(kReminders) + uid + ".ics";
        server.store(href, reminderCalendarObject({uid, at, false, summary}, 0));
        return href;
    }
    std::string hrefOf(const std::string& summary) const {
        // Returns the first match in href order, or an empty string when none matches.
        for (const auto& [href, stored] : server.events)
            if (auto parsed = parseCalendarObject(stored.body); parsed && parsed->event.summary == summary)
                return href;
        return {};
    }

    test::FakeClock clock{DateTime{2026, 3, 10, 8, 0, 0}};
    test::FakeCalendarServer server;
};

TEST_F(SyncSession, FirstSyncSendsExistingRemindersOnceAndThenAsksOnce) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-14 8:30:00%交作业", "2026-3-15 0:00:00%背单词"});
    const SyncOutcome first = sync(pc);
    EXPECT_TRUE(first.error.ok());
    // The message carries the clock's time, 08:00.
    EXPECT_EQ(first.message, "上次同步：08:00");
    EXPECT_EQ(serverLines(), pc.lines());
    // The two equal lines become two events, so identical reminders stay distinct.
    EXPECT_EQ(server.events.size(), 3u);
    for (int i = 0; i < 5; ++i) {
        server.requests = 0;
        sync(pc);
        // With nothing changed, a sync is a single changes request.
        EXPECT_EQ(server.requests, 1) << "only the changes are asked for";
    }
    EXPECT_EQ(server.events.size(), 3u);
    EXPECT_EQ(pc.lines().size(), 3u);
}

TEST_F(SyncSession, MadeMovedAndDeletedOnEitherSide) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-15 9:00:00%还书"});
    sync(pc);
    // the phone moves one, deletes the other and makes a new one; here one is made
    const std::string homework = hrefOf("交作业");
    server.store(homework, reminderCalendarObject({"pc-1", {2026, 3, 14, 10, 0, 0}, false, "交作业"}, 0));
    server.phoneRemove(hrefOf("还书"));
    phonePut("phone-1", {2026, 3, 16, 7, 0, 0}, "买牛奶");
    // The lines left as they were here give way to the server's move and removal; only the new
    // line is sent.
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-15 9:00:00%还书", "2026-3-17 0:00:00%考试"});
    const SyncOutcome outcome = sync(pc);
    EXPECT_TRUE(outcome.conflicts.empty());
    const std::vector<std::string> expected{"2026-3-14 10:00:00%交作业", "2026-3-16 7:00:00%买牛奶",
                                            "2026-3-17 0:00:00%考试"};
    EXPECT_EQ(pc.lines(), expected);
    EXPECT_EQ(serverLines(), expected);

    // here: one shown and closed, one put off (the line goes, a later one with its prompt comes)
    pc.closeShown("2026-3-16 7:00:00%买牛奶");
    // Putting off replaces the line that became 10:00 with a 10:10 one; the sync moves the same
    // server event rather than making a new one.
    pc.write({"2026-3-14 10:10:00%交作业", "2026-3-17 0:00:00%考试"});
    sync(pc);
    const std::vector<std::string> after{"2026-3-14 10:10:00%交作业", "2026-3-17 0:00:00%考试"};
    EXPECT_EQ(serverLines(), after);
    EXPECT_NE(server.events.find(homework), server.events.end()) << "put off moves the same event";
    EXPECT_EQ(pc.lines(), after);
}

TEST_F(SyncSession, ChangedOnBothSidesKeepsBothAndSaysSo) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    sync(pc);
    server.store(hrefOf("交作业"),
                 reminderCalendarObject({"pc-1", {2026, 3, 14, 9, 0, 0}, false, "交作业"}, 0));
    pc.write({"2026-3-14 8:40:00%交作业"});
    const SyncOutcome outcome = sync(pc);
    // The reminder was moved to 8:40 here and to 9:00 on the server since the last sync. Both
    // versions are kept on both sides and listed by summary, and the next sync changes nothing.
    EXPECT_EQ(outcome.conflicts, std::vector<std::string>{"交作业"});
    EXPECT_EQ(conflictText(outcome.conflicts), "这些提醒在两边都改过，两个版本都已保留：交作业");
    const std::vector<std::string> both{"2026-3-14 8:40:00%交作业", "2026-3-14 9:00:00%交作业"};
    EXPECT_EQ(pc.lines(), both);
    EXPECT_EQ(serverLines(), both);
    sync(pc);
    EXPECT_EQ(pc.lines(), both);
    EXPECT_EQ(serverLines(), both);
}

TEST_F(SyncSession, ClosedHereWhileMovedThereComesBack) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    sync(pc);
    server.store(hrefOf("交作业"),
                 reminderCalendarObject({"pc-1", {2026, 3, 20, 9, 0, 0}, false, "交作业"}, 0));
    pc.closeShown("2026-3-14 8:30:00%交作业");
    // A close here against a move there is a conflict, and the moved reminder comes back.
    EXPECT_EQ(sync(pc).conflicts.size(), 1u);
    EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-20 9:00:00%交作业"});
}

TEST_F(SyncSession, ChangesWhileTheServerIsDownGoOutWhenItAnswers) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    sync(pc);
    server.isDown = true;
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-18 0:00:00%离线写的"});
    const SyncOutcome down = sync(pc);
    EXPECT_EQ(down.error.kind, ServerError::Kind::Unreachable);
    // The message wraps the server's own error text.
    EXPECT_EQ(down.message, "无法连接日历服务器：Connection refused");
    server.isDown = false;
    sync(pc);
    EXPECT_EQ(serverLines(), pc.lines());
    EXPECT_EQ(server.events.size(), 2u);
}

TEST_F(SyncSession, AServerThatStopsMidSyncNeverDoublesAnything) {
    test::Device pc;
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i)
        lines.push_back("2026-3-" + std::to_string(10 + i) + " 8:00:00%第" + std::to_string(i) + "件");
    pc.write(lines);
    phonePut("phone-1", {2026, 3, 30, 7, 0, 0}, "手机上的");
    // answersLeft from 1 to 7 cuts each attempt at a different request, each one after the
    // progress of the earlier attempts; the two full syncs after it must still leave 13 distinct
    // events on each side.
    for (int answers = 1; answers < 8; ++answers) {
        server.answersLeft = answers;
        sync(pc);
        server.answersLeft.reset();
        server.isDown = false;
    }
    sync(pc);
    sync(pc);
    EXPECT_EQ(pc.lines().size(), 13u);
    EXPECT_EQ(serverLines(), pc.lines());
    EXPECT_EQ(server.events.size(), 13u);
}

TEST_F(SyncSession, TwoComputersOnOneCalendar) {
    test::Device home("home"), school("school");
    home.write({"2026-3-14 8:30:00%交作业"});
    school.write({"2026-3-15 8:30:00%还书"});
    sync(home);
    sync(school);
    // The third sync brings the school's line home; each device's UIDs carry its name, so they
    // cannot collide.
    sync(home);
    const std::vector<std::string> both{"2026-3-14 8:30:00%交作业", "2026-3-15 8:30:00%还书"};
    EXPECT_EQ(home.lines(), both);
    EXPECT_EQ(school.lines(), both);
    // shown and closed at home: gone at school after its next sync
    home.closeShown("2026-3-14 8:30:00%交作业");
    sync(home);
    sync(school);
    EXPECT_EQ(school.lines(), std::vector<std::string>{"2026-3-15 8:30:00%还书"});
    EXPECT_EQ(serverLines(), school.lines());
}

TEST_F(SyncSession, ServersWithoutSyncTokensAreComparedByEtag) {
    server.offersTokens = false;
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    // Without tokens every listing is complete, so the removal is seen by the href's absence and
    // the new event by its new entry.
    sync(pc);
    phonePut("phone-1", {2026, 3, 16, 7, 0, 0}, "买牛奶");
    server.phoneRemove(hrefOf("交作业"));
    sync(pc);
    EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-16 7:00:00%买牛奶"});
    EXPECT_EQ(serverLines(), pc.lines());
}

TEST_F(SyncSession, WhatIsNoReminderOfOursIsLeftAloneOnTheServer) {
    test::Device pc;
    phonePut("past", {2026, 3, 1, 8, 0, 0}, "上周的会");
    server.store(
        std::string(kReminders) + "weekly.ics",
        "BEGIN:VEVENT\r\nUID:weekly\r\nDTSTART:20260310T090000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:周会\r\n"
        "END:VEVENT\r\n");
    server.store(std::string(kReminders) + "broken.ics", "<html>oops</html>");
    sync(pc);
    sync(pc);
    EXPECT_TRUE(pc.lines().empty());
    // The past event, the repeating one and the unparseable one stay on the server, and none of
    // them reaches Calendar.dat.
    EXPECT_EQ(server.events.size(), 3u);
    // a reminder typed on the phone after the first sync pops up even when its moment is past
    phonePut("late", {2026, 3, 10, 7, 59, 0}, "刚才的");
    sync(pc);
    // Its moment is a minute before the clock's 8:00, and it still arrives.
    EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-10 7:59:00%刚才的"});
}

TEST_F(SyncSession, AWriteHereThatFailedIsDoneAtTheNextSyncOnce) {
    test::Device pc;
    pc.write({});
    phonePut("phone-1", {2026, 3, 16, 7, 0, 0}, "买牛奶");
    // the work file cannot be replaced: Calendar.dat cannot be rewritten this time
    std::filesystem::create_directories(calendarWorkFile(pc.folder) / "in-the-way");
    const SyncOutcome blocked = sync(pc);
    EXPECT_EQ(blocked.message, calendarNotStored(pc.folder));
    EXPECT_TRUE(pc.lines().empty());
    std::filesystem::remove_all(calendarWorkFile(pc.folder));
    sync(pc);
    sync(pc);
    EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-16 7:00:00%买牛奶"});
    // The held write lands once: one line here and still one event on the server.
    EXPECT_EQ(server.events.size(), 1u);
}

TEST_F(SyncSession, AnUnwritableStateTouchesNeitherSide) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    phonePut("phone-1", {2026, 3, 16, 7, 0, 0}, "买牛奶");
    // With a directory where the sync state file goes, the sync stops before touching either side,
    // so the local line is not sent and the phone's is not brought.
    std::filesystem::create_directory(syncStateFile(pc.folder));
    EXPECT_EQ(sync(pc).message, syncStateNotStored(pc.folder));
    EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-14 8:30:00%交作业"});
    EXPECT_EQ(server.events.size(), 1u);
}

TEST_F(SyncSession, ThePlanGoesOneWayAndIsReplacedWhenItChanges) {
    test::Device pc;
    SyncTarget target{kReminders, kPlan, {{{2026, 3, 10}, "语文 第 1 章"}, {{2026, 3, 11}, "数学 第 1 章"}}};
    sync(pc, target);
    ASSERT_EQ(server.events.size(), 2u);
    // Plan days are put under the plan collection as all-day events named from their date.
    const std::string day1 = std::string(kPlan) + "plan-20260310@qingchuang.ics";
    EXPECT_TRUE(parseCalendarObject(server.events.at(day1).body)->event.allDay);
    EXPECT_TRUE(pc.lines().empty()) << "the plan's days are no reminders";

    target.planDays = {{{2026, 3, 10}, "语文 第 1 章"}, {{2026, 3, 12}, "总复习"}};
    server.requests = 0;
    sync(pc, target);
    // The unchanged first day is not put again: there is the listing, one put for the new day and
    // one delete for the dropped one.
    EXPECT_EQ(server.requests, 3) << "a listing, one day put, one deleted";
    std::vector<std::string> summaries;
    for (const auto& [href, stored] : server.events)
        summaries.push_back(parseCalendarObject(stored.body)->event.summary);
    // The map iterates by href, so the summaries come in day order.
    EXPECT_EQ(summaries, (std::vector<std::string>{"语文 第 1 章", "总复习"}));

    target.plan.clear();
    sync(pc, target);
    // An empty plan collection in the target deletes the plan's days.
    EXPECT_TRUE(server.events.empty()) << "switched off: the plan's days leave the calendar";
}

TEST_F(SyncSession, ErrorsInPlainWords) {
    EXPECT_EQ(serverErrorText({ServerError::Kind::Unauthorized, "401"}), "用户名或密码不对");
    EXPECT_EQ(serverErrorText({ServerError::Kind::Untrusted, "AB:CD"}), "证书不受信任：AB:CD");
    // An empty error gives empty text.
    EXPECT_EQ(serverErrorText({}), "");
}

} // namespace
} // namespace qc
