/*
 * Checks PlanWizardEditor, which holds page one's choices (end date, rest weekdays and row count).
 * It builds the page-two PlanWizard on next(), drops it on back(), and reports through the
 * prompter. The messages it shows are read back from the scripted prompter's questions.
 */
#include "plan/plan_wizard_editor.h"
#include "plan_fixture.h"
#include "settings/ini_file.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::day;

class WizardEditor : public ::testing::Test {
protected:
    std::filesystem::path ini() const { return dir / "ok.ini"; }
    std::vector<std::string> told() const {
        std::vector<std::string> messages;
        for (const auto& question : prompter.questions)
            messages.push_back(question.message);
        return messages;
    }

    test::TempFolder dir;
    test::ScriptedPrompter prompter;
    PlanWizardEditor editor{day(2003, 5, 1), ini(), prompter};
};

// Page 1's choices reach page 2: May 2003 holds 9 Saturdays and Sundays.
TEST_F(WizardEditor, PageOneChoicesMakeThePageTwoBudget) {
    // May 2003 has 5 Saturdays and 4 Sundays. Weekday 5 is set and cleared again, so exactly 9
    // days rest.
    editor.setEnd(day(2003, 5, 31));
    for (int weekday : {5, 6, 7})
        editor.setRestDay(weekday, true);
    editor.setRestDay(5, false);
    editor.setRowCount(3);
    ASSERT_TRUE(editor.next());
    EXPECT_EQ(editor.wizard()->rowCount(), 3);
    EXPECT_EQ(editor.wizard()->restDays(), 9);
    // Each row takes one review day: 31 − 9 − 3 = 19 work days.
    EXPECT_EQ(editor.wizard()->workDays(), 31 - 9 - 3);
    editor.back();
    // back() discards the page-two wizard but keeps page one's choices.
    EXPECT_EQ(editor.wizard(), nullptr);
    EXPECT_TRUE(editor.restDay(6));
    EXPECT_EQ(editor.rowCount(), 3);
}

TEST_F(WizardEditor, TooFewDaysKeepPageOne) {
    editor.setEnd(day(2003, 5, 3));
    EXPECT_FALSE(editor.next());
    EXPECT_EQ(told(), std::vector<std::string>{"对不起，您设的复习时间太少，无法复习这些科目！"});
    EXPECT_EQ(editor.wizard(), nullptr);
}

TEST_F(WizardEditor, SaveTellsTheSummaryAndStoresThePlan) {
    editor.setEnd(day(2003, 5, 31));
    editor.setRowCount(1);
    ASSERT_TRUE(editor.next());
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(told(), std::vector<std::string>{"请至少填写一个科目的名称！"});
    editor.wizard()->setName(1, "语文");
    editor.wizard()->chooseChapters(1, 4);
    editor.wizard()->choosePasses(1, 1);
    EXPECT_TRUE(editor.save());
    // 4 chapters × 2 passes = 8 days used. 31 days with no rest and 1 review day leave 30 work
    // days, 22 of them spare.
    EXPECT_EQ(told().back(), "实际学习了:8剩余天数:22经过天数：31总复习：1休息天数：0除休息日外的工作日：30");
    EXPECT_EQ(ReadSetting(ini(), "Plan", "1", ""), "语文,4,4,1");
}

} // namespace
} // namespace qc
