/*
 * Tests the plan-creation wizard across its two pages. Page one takes the end date, rest weekdays
 * and a subject count. Next then builds one row per subject, locks page one and widens the window.
 * Page two takes each subject's name, chapter count and pass count, keeps a footer of days used
 * and days left, and Done writes the plan to the ini file. Helpers set controls as a user would,
 * committing names through the input method and emitting activated for list choices. A stepping
 * clock lets the wizard's timed warning run out within a single test.
 */
#include "chrome/ui/look.h"
#include "plan/ui/plan_wizard_window.h"
#include "settings/clock.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

// Today is 1 May 2003; every look at the millisecond count moves it on by half a second, so a
// wait ends after a few rounds of events. `onTick` sees the window during a wait.
class SteppingClock final : public Clock {
public:
    DateTime now() const override { return DateTime{2003, 5, 1, 9, 0, 0}; }
    // onTick runs before the count moves, so it sees the window at every poll of a wait.
    std::uint32_t milliseconds() const override {
        if (onTick)
            onTick();
        // Starting from 0, six calls reach 3000 ms, so a three-second wait ends after about six
        // polls.
        return m_ms += 500;
    }
    std::function<void()> onTick;

private:
    // It is mutable because milliseconds() is const yet must advance on every call.
    mutable std::uint32_t m_ms = 0;
};

// The program's face, which the sizes below are measured in.
struct SongFace {
    // The fixture declares face first and members are built in declaration order, so this font is
    // in place before the wizard is built and measured.
    SongFace() { QApplication::setFont(songFont()); }
};

class WizardTest : public ::testing::Test {
protected:
    template <typename T = QWidget, typename Name> T* find(const Name& name) {
        return test::findWidget<T>(wizard, name);
    }
    template <typename T = QWidget> T* row(const char* name, int number) {
        return find<T>(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(number));
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    void click(const char* name) { test::click(wizard, name); }
    // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so it is
    // emitted by hand to reach the wizard. The ASSERT returns only from this helper.
    static void choose(QComboBox* box, const QString& item) {
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The start date stays at the wizard's default of 1 May 2003. Rest days are given as Check_
    // numbers, where 6 and 7 are Saturday and Sunday.
    void pageOne(QDate end, int subjects, std::initializer_list<int> rest = {6, 7}) {
        find<QDateEdit>("DTPicker1_1")->setDate(end);
        for (int day : rest)
            find<QCheckBox>(QStringLiteral("Check_%1").arg(day))->setChecked(true);
        choose(find<QComboBox>("Text1"), QString::number(subjects));
        click("Command1_0");
    }
    // Chinese arrives from the input method as committed text.
    void type(int number, const QString& name) {
        QInputMethodEvent event;
        event.setCommitString(name);
        QApplication::sendEvent(row<QLineEdit>("Text2", number), &event);
    }
    void subject(int number, const QString& name, int chapters, int passes) {
        type(number, name);
        choose(row<QComboBox>("Combo1", number), QString::number(chapters));
        choose(row<QComboBox>("Combo2", number), QString::number(passes));
    }
    // Rows dropped on going back are deleted later, so the deferred deletes are flushed before
    // hasWidget looks for them.
    static void dropDeletedRows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    std::string stored(const char* key) { return ReadSetting(folder.okIni(), "Plan", key, "missing"); }

    SongFace face;
    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    SteppingClock clock;
    test::ScriptedPrompter prompter;
    PlanWizardWindow wizard{folder, clock, prompter};
};

TEST_F(WizardTest, OpensOnPageOneAtFullWidth) {
    EXPECT_EQ(wizard.objectName(), QStringLiteral("Dialog5"));
    EXPECT_EQ(wizard.width(), tw(10125));
    EXPECT_EQ(text("Label5"), QStringLiteral("创 建 计 划"));
    EXPECT_EQ(find<QDateEdit>("DTPicker1_0")->date(), QDate(2003, 5, 1));
    EXPECT_EQ(find<QDateEdit>("DTPicker1_1")->date(), QDate(2003, 5, 1));
    // The subject-count list has 50 entries and 4 is chosen.
    EXPECT_EQ(find<QComboBox>("Text1")->count(), 50);
    EXPECT_EQ(find<QComboBox>("Text1")->currentText(), QStringLiteral("4"));
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Check_%1").arg(day))->isChecked());
    EXPECT_EQ(find<QCheckBox>("Check_7")->text(), QStringLiteral("星期天"));
    EXPECT_EQ(find<QCheckBox>("Check_7")->property("tag").toString(), QStringLiteral("7"));
    EXPECT_EQ(find<QGroupBox>("Frame3")->title(), QStringLiteral("学习科目："));
    EXPECT_TRUE(find("Command1_0")->isVisibleTo(&wizard));
    EXPECT_FALSE(find("Command1_2")->isVisibleTo(&wizard));
}

TEST_F(WizardTest, NextBuildsTheSubjectRowsAndLocksPageOne) {
    pageOne(QDate(2003, 5, 31), 3);
    EXPECT_EQ(wizard.width(), tw(10155));
    EXPECT_EQ(row<QLabel>("Label", 2)->text(), QStringLiteral("2. 科目名称："));
    EXPECT_EQ(row<QLabel>("Label6", 1)->text(), QStringLiteral("共          章（单元）"));
    EXPECT_EQ(row<QLabel>("Label3", 1)->text(), QStringLiteral("复习         遍"));
    // Rows sit 450 twips apart: row 3's name field is two steps below row 1's field at 300.
    EXPECT_EQ(row("Text2", 3)->y(), tw(300 + 900));
    EXPECT_EQ(row("Label", 1)->y(), tw(360));
    EXPECT_EQ(row("Label", 3)->y(), tw(350 + 900));
    EXPECT_EQ(row<QComboBox>("Combo1", 1)->count(), 100);
    EXPECT_EQ(row<QComboBox>("Combo2", 3)->itemText(99), QStringLiteral("100"));
    EXPECT_FALSE(test::hasWidget(wizard, "Text2_4"));
    EXPECT_FALSE(find("Command1_0")->isVisibleTo(&wizard));
    EXPECT_TRUE(find("Command1_3")->isVisibleTo(&wizard));
    EXPECT_FALSE(find("Command1_2")->isEnabled());
    EXPECT_FALSE(find("DTPicker1_0")->isEnabled());
    EXPECT_FALSE(find("Check_1")->isEnabled());
    EXPECT_FALSE(find("Text1")->isEnabled());
    EXPECT_FALSE(find("Command2_0")->isEnabled());
    // 19 days are left for study: the 31 days of May, less 9 weekend days and 3 days of final
    // review, as the Done summary below lists.
    EXPECT_EQ(text("Label8_1"), QStringLiteral("19"));
}

TEST_F(WizardTest, ChoosingCountsFillsTheFooter) {
    pageOne(QDate(2003, 5, 31), 3);
    type(1, QStringLiteral("语文"));
    choose(row<QComboBox>("Combo1", 1), QStringLiteral("6"));
    // Passes are limited to 19 / 6 = 3 whole passes.
    EXPECT_EQ(row<QComboBox>("Combo2", 1)->count(), 3); // 19 / 6
    choose(row<QComboBox>("Combo2", 1), QStringLiteral("2"));
    // 6 chapters × 2 passes = 12 days used, and 19 − 12 = 7 days are left.
    EXPECT_EQ(text("Label8_0"), QStringLiteral("12"));
    EXPECT_EQ(text("Label8_1"), QStringLiteral("7"));
    EXPECT_TRUE(find("Command1_2")->isEnabled());
}

// A footer number shows whole, up to the most work days the date pickers allow.
TEST_F(WizardTest, TheFooterShowsLargeNumbersWhole) {
    const struct {
        QDate end;
        QString left;
    } cases[] = {{QDate(2006, 4, 28), QStringLiteral("1093")},
                 {QDate(2999, 12, 31), QStringLiteral("364026")}};
    for (const auto& c : cases) {
        // Each case uses one subject and no rest days. Back is pressed after it, so the next case
        // starts on page one again.
        pageOne(c.end, 1, {});
        auto* left = find<QLabel>("Label8_1");
        EXPECT_EQ(left->text(), c.left);
        EXPECT_LE(left->fontMetrics().horizontalAdvance(left->text()), left->contentsRect().width());
        for (const char* name : {"Label7_0", "Label8_0", "Label7_1", "Label8_1"})
            for (const char* button : {"Command2_0", "Command2_1"})
                EXPECT_FALSE(find(name)->geometry().intersects(find(button)->geometry())) << name << button;
        click("Command1_3");
    }
}

// Every piece of a row with a two-digit number sits apart from the next, inside the subject area,
// and a list shows its widest item "100" whole.
TEST_F(WizardTest, RowPiecesFitSideBySide) {
    // With 12 subjects, stepping the row window down 8 times moves it from rows 1–4 to rows 9–12,
    // the rows with two-digit numbers.
    pageOne(QDate(2004, 5, 31), 12);
    for (int i = 0; i < 8; ++i)
        click("Command2_0");
    const QRect area = find("Frame3")->contentsRect();
    for (int number = 9; number <= 12; ++number) {
        auto* caption = row<QLabel>("Label", number);
        QWidget* name = row("Text2", number);
        auto* chapterCaption = row<QLabel>("Label6", number);
        auto* chapters = row<QComboBox>("Combo1", number);
        auto* passCaption = row<QLabel>("Label3", number);
        auto* passes = row<QComboBox>("Combo2", number);
        const QFontMetrics metrics = caption->fontMetrics();
        auto width = [&metrics](const char* text) {
            return metrics.horizontalAdvance(QString::fromUtf8(text));
        };
        EXPECT_GE(caption->width(), metrics.horizontalAdvance(caption->text()));
        EXPECT_LT(caption->geometry().right(), name->x());
        EXPECT_LT(name->geometry().right(), chapterCaption->x());
        EXPECT_LE(chapterCaption->x() + width("共"), chapters->x());
        EXPECT_LE(chapters->geometry().right() + width("章（单元）"), chapterCaption->geometry().right());
        EXPECT_LT(chapterCaption->geometry().right(), passCaption->x());
        EXPECT_LE(passCaption->x() + width("复习"), passes->x());
        EXPECT_LE(passes->geometry().right() + width("遍"), passCaption->geometry().right());
        EXPECT_LE(passCaption->geometry().right(), area.right());
        EXPECT_GE(name->width(), 3 * width("语"));
        for (QComboBox* box : {chapters, passes}) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            EXPECT_GE(field.width() - 2, box->fontMetrics().horizontalAdvance(QStringLiteral("100")));
        }
    }
}

TEST_F(WizardTest, TooManyChaptersFlashTheWarningForThreeSeconds) {
    pageOne(QDate(2003, 5, 31), 3);
    type(1, QStringLiteral("语文"));
    bool warned = false;
    // Label10 is hidden again before choose returns, so its visibility is sampled at each tick of
    // the wait.
    clock.onTick = [&] { warned = warned || find("Label10")->isVisibleTo(&wizard); };
    // 20 chapters alone exceed the 19 days, so the pass list is disabled.
    choose(row<QComboBox>("Combo1", 1), QStringLiteral("20"));
    clock.onTick = nullptr;
    EXPECT_TRUE(warned);
    EXPECT_FALSE(find("Label10")->isVisibleTo(&wizard));
    EXPECT_EQ(text("Label10"), QStringLiteral("警告：您选择的复习遍数不能超出本次       计划有效天数。"));
    EXPECT_FALSE(row("Combo2", 1)->isEnabled());
}

TEST_F(WizardTest, APassCountBeyondTheBudgetKeepsTheWarningUp) {
    pageOne(QDate(2003, 5, 31), 3);
    subject(1, QStringLiteral("A"), 5, 1);
    subject(2, QStringLiteral("B"), 5, 2);
    // Two passes on row 1 would use 5 × 2 + 5 × 2 = 20 days, over 19. The warning stays, row 1's
    // pass list is emptied, and the footer keeps the earlier 5 + 10 = 15.
    choose(row<QComboBox>("Combo2", 1), QStringLiteral("2")); // 10 + 10 days: more than 19
    EXPECT_TRUE(find("Label10")->isVisibleTo(&wizard));
    EXPECT_FALSE(row("Combo2", 1)->isEnabled());
    EXPECT_EQ(row<QComboBox>("Combo2", 1)->count(), 0);
    EXPECT_EQ(text("Label8_0"), QStringLiteral("15"));
}

TEST_F(WizardTest, TooShortAPlanGoesBackToANarrowPageOne) {
    // 1 to 3 May with no rest is three days for four subjects, too short, so the wizard drops
    // back.
    pageOne(QDate(2003, 5, 3), 4, {});
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].message, "对不起，您设的复习时间太少，无法复习这些科目！");
    dropDeletedRows();
    EXPECT_EQ(wizard.width(), tw(4545));
    EXPECT_EQ(find("Label5")->width(), tw(3960));
    EXPECT_FALSE(test::hasWidget(wizard, "Text2_1"));
    EXPECT_TRUE(find("Command1_0")->isVisibleTo(&wizard));
    EXPECT_FALSE(find("Command1_3")->isVisibleTo(&wizard));
    EXPECT_TRUE(find("DTPicker1_1")->isEnabled());
}

TEST_F(WizardTest, StepsTheRowWindowThroughSixSubjects) {
    // Six subjects are shown four rows at a time, so only stepping down is open at first.
    pageOne(QDate(2003, 7, 31), 6);
    EXPECT_TRUE(find("Command2_0")->isEnabled());
    EXPECT_FALSE(find("Command2_1")->isEnabled());
    click("Command2_0");
    // Label5 shows the first and last visible row and the subject total.
    EXPECT_EQ(text("Label5"), QStringLiteral("Min= 2  Max= 5KEMU 6"));
    EXPECT_FALSE(row("Text2", 1)->isVisibleTo(&wizard));
    // Row 2 takes the top place at 300 twips.
    EXPECT_EQ(row("Text2", 2)->y(), tw(300));
    EXPECT_TRUE(find("Command2_1")->isEnabled());
    click("Command2_0");
    EXPECT_EQ(text("Label5"), QStringLiteral("Min= 3  Max= 6KEMU 6"));
    // The last row, 6, is visible, so stepping down closes.
    EXPECT_FALSE(find("Command2_0")->isEnabled());
    click("Command2_1");
    click("Command2_1");
    EXPECT_EQ(text("Label5"), QStringLiteral("Min= 1  Max= 4KEMU 6"));
    EXPECT_TRUE(row("Text2", 1)->isVisibleTo(&wizard));
    EXPECT_FALSE(find("Command2_1")->isEnabled());
}

TEST_F(WizardTest, BackReopensPageOne) {
    pageOne(QDate(2003, 5, 31), 3);
    click("Command1_3");
    dropDeletedRows();
    EXPECT_EQ(wizard.width(), tw(4545));
    EXPECT_FALSE(test::hasWidget(wizard, "Combo1_1"));
    EXPECT_TRUE(find("Text1")->isEnabled());
    EXPECT_TRUE(find("Check_6")->isEnabled());
    click("Command1_0");
    // Next rebuilds the rows from the still-chosen count of 3.
    EXPECT_TRUE(test::hasWidget(wizard, "Combo1_3"));
}

TEST_F(WizardTest, DoneStoresThePlanAfterItsSummary) {
    pageOne(QDate(2003, 5, 31), 3);
    subject(1, QStringLiteral("语文"), 4, 2);
    // Row 2 is left empty and unnamed rows are skipped, so the saved subjects are numbered 1 and 2
    // and Count is 2.
    subject(3, QStringLiteral("英语"), 3, 1);
    QSignalSpy finished(&wizard, &QDialog::finished);
    click("Command1_2");
    ASSERT_EQ(prompter.questions.size(), 1u);
    // 4 × 2 + 3 × 1 = 11 days studied, and 19 − 11 = 8 are left.
    EXPECT_EQ(prompter.questions[0].message,
              "实际学习了:11剩余天数:8经过天数：31总复习：3休息天数：9除休息日外的工作日：19");
    // The pass count is stored one lower, so 2 passes become 1 and 1 becomes 0.
    EXPECT_EQ(stored("1"), "语文,4,4,1");
    EXPECT_EQ(stored("2"), "英语,3,3,0");
    EXPECT_EQ(stored("Count"), "2");
    EXPECT_EQ(stored("Date"), "2003-5-1");
    EXPECT_EQ(stored("End_Date"), "2003-5-31");
    EXPECT_EQ(stored("SResidual"), "8");
    EXPECT_EQ(stored("AddRest"), "6,7,");
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(WizardTest, DoneRefusesANamedRowWithoutCounts) {
    pageOne(QDate(2003, 5, 31), 3);
    subject(1, QStringLiteral("语文"), 4, 2);
    // Row 2 gets a name but no counts, so Done refuses and nothing is written.
    type(2, QStringLiteral("数学"));
    QSignalSpy finished(&wizard, &QDialog::finished);
    click("Command1_2");
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].message, "请为第 2 个科目选好章数和复习遍数！");
    EXPECT_FALSE(FileExists(folder.okIni()));
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(WizardTest, CancelAndCloseStoreNothing) {
    pageOne(QDate(2003, 5, 31), 3);
    subject(1, QStringLiteral("语文"), 4, 2);
    QSignalSpy finished(&wizard, &QDialog::finished);
    // Cancel and the Label4 close each finish the dialog without writing a file.
    click("Command1_1");
    EXPECT_EQ(finished.count(), 1);
    QTest::mousePress(find("Label4"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Label4")->frameShape(), QFrame::Box);
    QTest::mouseRelease(find("Label4"), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_FALSE(FileExists(folder.okIni()));
}

} // namespace
} // namespace qc
