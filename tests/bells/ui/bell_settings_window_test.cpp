/*
 * Drives BellSettingsWindow with real Qt input and checks its layout, which controls show for each
 * mode and kind, how the rows of its two lists are labelled and ticked, and what confirming writes
 * to ok.ini and Bell.ini. The fixture opens the window over a temporary program folder with
 * doubles for the file dialog and prompts (dialg), the click player (media) and notices
 * (notifier). Its helpers find controls by object name, tick list rows at their check indicator
 * and type through input-method commit events. Label5 confirms, Options_1 picks detailed mode and
 * Option1_2 the text kind. The last tests hand the saved files to BellAnnouncer and LessonEngine
 * to check the bells that ring.
 */
#include "bells/ui/bell_settings_window.h"

#include "bells/bell_rule.h"
#include "chrome/ui/line_frame.h"
#include "chrome/ui/look.h"
#include "engine/lesson_engine.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

class BellSettingsWindowTest : public ::testing::Test {
protected:
    // bpp.wav must exist before the window opens; pressing a text button plays it on the media
    // double.
    void SetUp() override {
        test::writeBytes(dir / "bpp.wav", "RIFF");
        open();
    }

    // Replaces any previous window, so a test that writes files or sets the application font first
    // calls open again to get a window built after that change. The ASSERT ends only open, not the
    // calling test.
    void open() {
        window = std::make_unique<BellSettingsWindow>(folder, dialg, media, notifier);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T = QWidget> T* find(const char* name) const {
        return test::findWidget<T>(*window, name);
    }

    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        test::click(*window, name, button);
    }
    void confirm() { click("Label5"); }
    void detailed() { click("Options_1"); }
    void textKind() { click("Option1_2"); }

    QListWidget* list(const char* name) const { return find<QListWidget>(name); }
    QString row(const char* name, int r) const { return list(name)->item(r)->text(); }
    bool checked(const char* name, int r) const { return list(name)->item(r)->checkState() == Qt::Checked; }

    // A click on the row's check box, or on its text, which leaves the box as it is.
    void clickRow(const char* name, int r, bool onCheckBox = true) {
        // Scrolling first keeps the item inside the viewport, so its visual rect and the click
        // below land on it.
        QListWidget* view = list(name);
        view->scrollToItem(view->item(r));
        // A style option shaped like a checkable item lets the style report where it draws the
        // check indicator; clicking that centre toggles the box, clicking the rect's centre hits
        // the text instead.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualItemRect(view->item(r));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          onCheckBox ? box.center() : option.rect.center());
    }

    // Typing as an input method commits it, so Chinese text arrives as the user's own.
    void type(const char* name, const QString& text) {
        auto* box = find<QLineEdit>(name);
        box->setFocus();
        // Without a selection the cursor goes to the end, so the commit appends; with one, as
        // after Ctrl+A, the commit replaces the selected text.
        if (!box->hasSelectedText())
            box->end(false);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    // "(none)" keeps an absent key apart from an empty value.
    std::string lesson(const char* key) const { return ReadSetting(folder.okIni(), "Lesson", key, "(none)"); }
    std::string bell(int r) const {
        return ReadSetting(folder.bellIni(), bellRowSection(r), bellRowKey(r), "(none)");
    }
    std::string path(const char* name) const { return folder.file(name).string(); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::ScriptedPrompter dialg;
    test::RecordingPlayer media;
    test::RecordingNotifier notifier;
    std::unique_ptr<BellSettingsWindow> window;
};

// Labels of untouched rows: rows 8 to 14 count lessons 1 to 7 again, and only the last label ends
// with a blank.
const char* const kPlainLabels[16] = {
    "上第 1 节课提示：", "上第 2 节课提示：", "上第 3 节课提示：", "上第 4 节课提示：",
    "上第 5 节课提示：", "上第 6 节课提示：", "上第 7 节课提示：", "上第 8 节课提示：",
    "下第 1 节课提示：", "下第 2 节课提示：", "下第 3 节课提示：", "下第 4 节课提示：",
    "下第 5 节课提示：", "下第 6 节课提示：", "下第 7 节课提示：", "放学提示： "};

TEST_F(BellSettingsWindowTest, EveryControlAtItsPlaceWithItsCaption) {
    EXPECT_EQ(window->size(), QSize(tw(5970), tw(3855)));
    EXPECT_EQ(window->windowTitle(), qs("声音设定"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Positions are compared for every control, sizes only where the height is non-zero.
    struct Place {
        const char* name;
        int left, top, width, height; // twips within the group; 0 × 0 where the size is the text's
    } places[] = {{"Label9", 510, 90, 4995, 0},         {"Label4", 5730, 90, 225, 225},
                  {"Picture2", 180, 390, 5535, 585},    {"Options_0", 570, 90, 0, 0},
                  {"Options_1", 3690, 90, 0, 0},        {"Frame2", 270, 1050, 1845, 1575},
                  {"Option1_1", 150, 390, 0, 0},        {"Option1_2", 150, 900, 0, 0},
                  {"Frame1_0", 2160, 1050, 3615, 1575}, {"Label1_1", 150, 330, 0, 0},
                  {"Text1_1", 1110, 330, 2355, 270},    {"Text1_2", 1110, 750, 2355, 270},
                  {"Text1_3", 1110, 1170, 2355, 270},   {"Frame1_1", 2160, 1050, 3615, 1545},
                  {"Picture1", 240, 2640, 5475, 495},   {"Label2", 120, 150, 0, 0},
                  {"Check3_0", 4650, 90, 0, 0},         {"Check3_1", 4650, 90, 0, 0},
                  {"Picture3", 240, 2640, 5475, 495},   {"Label3", 90, 150, 0, 0},
                  {"Text2", 1200, 90, 2445, 285},       {"Check1", 4710, 120, 0, 0},
                  {"Text3", 1200, 90, 3405, 285},       {"Check2", 4710, 120, 0, 0},
                  {"Label6", 1635, 3285, 0, 0},         {"Label8", 3825, 3300, 0, 0}};
    for (const Place& p : places) {
        QWidget* widget = find(p.name);
        EXPECT_EQ(widget->pos(), QPoint(tw(p.left), tw(p.top))) << p.name;
        if (p.height) {
            EXPECT_EQ(widget->size(), QSize(tw(p.width), tw(p.height))) << p.name;
        }
    }
    // The text of the two text buttons sits at its place; the label answers inside the whole frame.
    for (auto [name, left] : {std::pair{"Label5", 1620}, std::pair{"Label7", 3810}}) {
        auto* label = find<QLabel>(name);
        EXPECT_EQ(label->pos() + label->contentsRect().topLeft(), QPoint(tw(left), tw(3300))) << name;
    }

    const std::pair<const char*, const char*> captions[] = {
        {"Label9", "铃 声 设 定"},  {"Options_0", "简单方式"},  {"Options_1", "详细方式"},
        {"Option1_1", "声音提示"},  {"Option1_2", "文字提示"},  {"Label1_1", "上课信息："},
        {"Label1_2", "下课信息："}, {"Label1_3", "放学信息："}, {"Label3", "请输入提示："},
        {"LiuLan", "浏览……"},       {"Check1", "默认"},         {"Check2", "默认"},
        {"Check3_0", "默认"},       {"Check3_1", "默认"},       {"Label5", "确定"},
        {"Label6", "确定"},         {"Label7", "取消"},         {"Label8", "取消"}};
    // The "text" property reads labels, buttons and check boxes through one call.
    for (auto [name, text] : captions)
        EXPECT_EQ(find(name)->property("text").toString(), qs(text)) << name;
    EXPECT_EQ(find<QGroupBox>("Frame2")->title(), qs("提示方式"));
    EXPECT_EQ(find<QGroupBox>("Frame1_0")->title(), qs("上下课通知信息"));
    EXPECT_EQ(find<QGroupBox>("Frame1_1")->title(), qs("上下课详细提示"));
    EXPECT_TRUE(find("Label9")->font().bold());
    EXPECT_EQ(find("Label4")->toolTip(), qs("关闭"));
    EXPECT_FALSE(find<QLineEdit>("Text1_1")->hasFrame());
}

TEST_F(BellSettingsWindowTest, OpensInSimpleModeWithSoundKindDefaultPathsAndPlainRows) {
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Lesson", "FangShi", "1")); // what was saved before is not read
    open();
    // The saved FangShi=1 would mean detailed mode, yet simple mode and the sound kind are chosen.
    EXPECT_TRUE(find<QRadioButton>("Options_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option1_1")->isChecked());
    for (const char* shown : {"Frame1_0", "Picture1", "Check3_0", "Label2"})
        EXPECT_TRUE(find(shown)->isVisible()) << shown;
    for (const char* hidden : {"Frame1_1", "Picture3", "Check3_1"})
        EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
    // Both simple default boxes start checked, the hidden text one included; the two detailed
    // boxes start cleared.
    EXPECT_TRUE(find<QCheckBox>("Check3_0")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check3_1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(find<QLabel>("Label2")->text(), qs("提示：双激右边文本框，选择一个声音文件"));
    EXPECT_EQ(find<QLineEdit>("Text1_1")->text(), qs(path("shangke.wav")));
    EXPECT_EQ(find<QLineEdit>("Text1_2")->text(), qs(path("xiake.wav")));
    EXPECT_EQ(find<QLineEdit>("Text1_3")->text(), qs(path("the end.wav")));
    // Both lists hold 16 rows with plain labels and no ticks.
    for (const char* name : {"List1", "List2"}) {
        ASSERT_EQ(list(name)->count(), 16);
        for (int r = 0; r < 16; ++r) {
            EXPECT_EQ(row(name, r), qs(kPlainLabels[r])) << name << " row " << r;
            EXPECT_FALSE(checked(name, r));
        }
    }
}

TEST_F(BellSettingsWindowTest, ConfirmingAtOnceStoresSimpleSoundDefaultsAndLeavesBellIniAlone) {
    // Confirming without changes stores simple mode (FangShi 2), the sound kind (INFO 1) and the
    // three default paths, hides the window and never creates Bell.ini.
    confirm();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(lesson("FangShi"), "2");
    EXPECT_EQ(lesson("INFO"), "1");
    EXPECT_EQ(lesson("shangke"), path("shangke.wav"));
    EXPECT_EQ(lesson("xiake"), path("xiake.wav"));
    EXPECT_EQ(lesson("fang"), path("the end.wav"));
    EXPECT_FALSE(std::filesystem::exists(folder.bellIni()));
    // The keys land in the order of the saving operation.
    const std::string ini = test::readBytes(folder.okIni());
    // The find positions compare the order of the keys in the file: FangShi before shangke, fang
    // before INFO.
    EXPECT_LT(ini.find("FangShi"), ini.find("shangke"));
    EXPECT_LT(ini.find("fang="), ini.find("INFO"));
}

TEST_F(BellSettingsWindowTest, ConfirmingWhatCannotBeStoredSaysSoAndKeepsTheEntries) {
    // A directory at ok.ini's path makes the save fail.
    std::filesystem::create_directory(folder.okIni());
    textKind();
    confirm();
    // On failure the window stays open, the notice names ok.ini, and the chosen kind is kept.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存设置文件：" + folder.okIni().string(), "晴 窗 书 院"}}));
    EXPECT_TRUE(find<QRadioButton>("Option1_2")->isChecked());
}

TEST_F(BellSettingsWindowTest, ModeAndKindShowTheirControls) {
    detailed();
    for (const char* shown : {"Frame1_1", "Picture3", "List1", "Text2", "LiuLan", "Check1"})
        EXPECT_TRUE(find(shown)->isVisible()) << shown;
    for (const char* hidden : {"Frame1_0", "Picture1", "List2", "Text3", "Check2"})
        EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
    textKind();
    for (const char* shown : {"List2", "Text3", "Check2"})
        EXPECT_TRUE(find(shown)->isVisible()) << shown;
    for (const char* hidden : {"List1", "Text2", "LiuLan", "Check1"})
        EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
    // Back in simple mode with the text kind, Check3_1 shows instead of Check3_0, so each simple
    // default box belongs to one kind.
    click("Options_0");
    EXPECT_TRUE(find("Frame1_0")->isVisible());
    EXPECT_TRUE(find("Check3_1")->isVisible());
    EXPECT_FALSE(find("Check3_0")->isVisible());
    EXPECT_FALSE(find("Frame1_1")->isVisible());
}

TEST_F(BellSettingsWindowTest, SimpleDefaultBoxesFollowTheKind) {
    textKind();
    EXPECT_EQ(find<QLabel>("Label2")->text(), qs("提示：请在右边方框填入要提示的文字！"));
    EXPECT_EQ(find<QLineEdit>("Text1_1")->text(), qs("现在开始上课 ！"));
    EXPECT_EQ(find<QLineEdit>("Text1_2")->text(), qs("现在开始下课 ！"));
    EXPECT_EQ(find<QLineEdit>("Text1_3")->text(), qs("今天的课程到此结束，明天见！"));

    // Clearing the text kind's box empties all three boxes.
    click("Check3_1");
    for (const char* box : {"Text1_1", "Text1_2", "Text1_3"})
        EXPECT_EQ(find<QLineEdit>(box)->text(), QString()) << box;
    type("Text1_1", qs("起立"));

    // Back to sound: its own box is still checked, so the paths return; the text box stays cleared.
    click("Option1_1");
    EXPECT_EQ(find<QLineEdit>("Text1_1")->text(), qs(path("shangke.wav")));
    textKind();
    EXPECT_EQ(find<QLineEdit>("Text1_1")->text(), QString());
    // Checking the box again refills all three boxes with the text defaults.
    click("Check3_1");
    EXPECT_EQ(find<QLineEdit>("Text1_2")->text(), qs("现在开始下课 ！"));

    type("Text1_3", qs("再见"));
    confirm();
    EXPECT_EQ(lesson("FangShi"), "2");
    EXPECT_EQ(lesson("INFO"), "2");
    EXPECT_EQ(lesson("shangke"), "现在开始上课 ！");
    // type appends at the end, so fang holds the default text followed by the typed words.
    EXPECT_EQ(lesson("fang"), "今天的课程到此结束，明天见！再见");
}

// In the program's CJK face the default texts show whole, "！" included, with no scrolling.
TEST_F(BellSettingsWindowTest, SimpleTextDefaultsShowWhole) {
    // The font is set before open so the new window's boxes are built with it.
    QApplication::setFont(songFont());
    open();
    textKind();
    for (const char* name : {"Text1_1", "Text1_2", "Text1_3"}) {
        auto* box = find<QLineEdit>(name);
        // Each default text must fit its box's width with no scrolling, and the box font may not
        // go below 7.5 points.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 6) << name;
        EXPECT_GE(box->font().pointSizeF(), 7.5) << name;
    }
    EXPECT_EQ(find<QLineEdit>("Text1_3")->text(), qs("今天的课程到此结束，明天见！"));
}

TEST_F(BellSettingsWindowTest, SimpleBoxesTakeFocusOnHoverAndBrowseOnlyWithSoundKind) {
    auto* box = find<QLineEdit>("Text1_2");
    // Moving the mouse over a simple box gives it focus.
    QTest::mouseMove(box);
    EXPECT_TRUE(box->hasFocus());

    // The scripted dialog answers the next file request with this path, and a double-click in the
    // sound kind puts it into the box.
    dialg.setNextFileName("/music/bell one.ogg");
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), qs("/music/bell one.ogg"));
    ASSERT_EQ(dialg.dialogTitles.size(), 1u);

    // A cancelled dialog changes nothing, although the dialog still remembers the last file.
    dialg.setNextFileName(std::nullopt);
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), qs("/music/bell one.ogg"));

    textKind();
    QTest::mouseDClick(find("Text1_1"), Qt::LeftButton);
    // Three double-clicks have opened two dialogs in all, and with the text kind Text1_1 keeps its
    // default text.
    EXPECT_EQ(dialg.dialogTitles.size(), 2u);
    EXPECT_EQ(find<QLineEdit>("Text1_1")->text(), qs("现在开始上课 ！"));
}

// The row's tooltip shows a bell text as written, as the row itself does.
TEST_F(BellSettingsWindowTest, ARowsTooltipShowsItsTextAsWritten) {
    detailed();
    textKind();
    // The text holds tag-like characters and an ampersand, which would change if the tooltip were
    // read as markup.
    type("Text3", qs("上课啦 <b>注意</b> & 5<6"));
    clickRow("List2", 0);
    QListWidgetItem* item = list("List2")->item(0);
    ASSERT_TRUE(item->text().endsWith(qs("上课啦 <b>注意</b> & 5<6")));
    EXPECT_EQ(test::shownText(item->toolTip()), item->text());
}

TEST_F(BellSettingsWindowTest, HoverLeavesTheFocusWhileAPinyinCompositionIsOpen) {
    // Sends an enter event straight to the box's centre, a hover without moving the real cursor.
    const auto hover = [](QWidget* box) {
        const QPointF centre = QRectF(box->rect()).center();
        QEnterEvent enter(centre, centre, box->mapToGlobal(centre));
        QApplication::sendEvent(box, &enter);
    };
    textKind();
    auto* left = find<QLineEdit>("Text1_1");
    auto* hovered = find<QLineEdit>("Text1_2");
    left->setFocus();
    left->clear();
    // An open preedit composition: hovering another box now must leave focus where it is.
    QInputMethodEvent preedit(qs("wu li"), {});
    QApplication::sendEvent(left, &preedit);
    hover(hovered);
    EXPECT_TRUE(left->hasFocus());

    QInputMethodEvent commit;
    commit.setCommitString(qs("物理"));
    QApplication::sendEvent(left, &commit);
    EXPECT_EQ(left->text(), qs("物理"));
    // Once the text is committed, hovering moves focus as usual.
    hover(hovered);
    EXPECT_TRUE(hovered->hasFocus());
}

// Every row label rule, row by row: what the row shows after each operation.
TEST_F(BellSettingsWindowTest, RowLabelsFollowTheOperationThatSetThem) {
    // Each field is the label expected after that operation, followed in the row by the entry's
    // text or the browsed path; rows 7 and 15 differ from the rest, for example row 7's text click
    // gives its label without spaces.
    struct Labels {
        int row;
        const char* typing;
        const char* soundClick;
        const char* textClick;
        const char* browseChecked;
        const char* browseUnchecked;
    } cases[] = {
        {0, "上第 1 节课提示： ", "上第 1 节课提示： ", "上第 1 节课提示： ", "上第1节课： ", "上第1节课 "},
        {6, "上第 7 节课提示： ", "上第 7 节课提示： ", "上第 7 节课提示： ", "上第7节课： ", "上第7节课 "},
        {7, "上第 8 节课提示： ", "上第 8 节课提示：", "上第8节课提示：", "上第8节课：", "上第8节课 "},
        {8, "下第 1 节课提示： ", "下第 1 节课提示： ", "下第 1 节课提示： ", "下第1节课： ", "下第1节课 "},
        {14, "下第 7 节课提示： ", "下第 7 节课提示： ", "下第 7 节课提示： ", "下第7节课： ", "下第7节课 "},
        {15, "放学提示： ", "放学提示： ", "放学提示： ", "下第8节课：", "下第8节课 "},
    };
    detailed();
    // The entry holds "  铃" before the first row, and each pass resets it to that.
    type("Text2", qs("  铃"));
    for (const Labels& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow("List1", c.row); // ticks it
        EXPECT_EQ(row("List1", c.row), qs(c.soundClick) + qs("  铃"));
        // Typing into a checked current row rewrites it with the typing label and the whole entry
        // text.
        type("Text2", qs("声"));
        EXPECT_EQ(row("List1", c.row), qs(c.typing) + qs("  铃声"));
        dialg.setNextFileName("/s/a.wav");
        click("LiuLan");
        // Browsing a checked row shows the path after the checked-browse label, and the prompter's
        // last question repeats the row's text.
        EXPECT_EQ(row("List1", c.row), qs(c.browseChecked) + qs("/s/a.wav"));
        EXPECT_EQ(dialg.questions.back().message, str(row("List1", c.row)));
        clickRow("List1", c.row); // clears it, and still takes the click label
        EXPECT_FALSE(checked("List1", c.row));
        EXPECT_EQ(row("List1", c.row), qs(c.soundClick) + qs("  铃声"));
        dialg.setNextFileName("/s/b.wav");
        click("LiuLan");
        // Browsing still writes into the current row after it is unticked, under a different
        // label.
        EXPECT_EQ(row("List1", c.row), qs(c.browseUnchecked) + qs("/s/b.wav"));
        // setText resets the entry for the next row.
        find<QLineEdit>("Text2")->setText(qs("  铃"));
    }

    textKind();
    type("Text3", qs("T"));
    for (const Labels& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow("List2", c.row);
        // A click ticks the text row and copies the entry after the text-click label.
        EXPECT_EQ(row("List2", c.row), qs(c.textClick) + qs("T"));
        type("Text3", qs("x"));
        EXPECT_EQ(row("List2", c.row), qs(c.typing) + qs("Tx"));
        clickRow("List2", c.row); // cleared: left alone
        EXPECT_EQ(row("List2", c.row), qs(c.typing) + qs("Tx"));
        type("Text3", qs("y")); // an unchecked current row is not typed into
        EXPECT_EQ(row("List2", c.row), qs(c.typing) + qs("Tx"));
        find<QLineEdit>("Text3")->setText(qs("T"));
    }
}

TEST_F(BellSettingsWindowTest, BrowsingCheckedRowZeroStoresThePath) {
    detailed();
    clickRow("List1", 0);
    dialg.setNextFileName(path("bells/早读.wav"));
    click("LiuLan");
    const QString shown = qs("上第1节课： ") + qs(path("bells/早读.wav"));
    EXPECT_EQ(row("List1", 0), shown);
    // Browse asks one OK-only question with the row's text, titled with the sound kind's caption,
    // and leaves the entry empty.
    ASSERT_EQ(dialg.questions.size(), 1u);
    EXPECT_EQ(dialg.questions[0].message, str(shown));
    EXPECT_EQ(dialg.questions[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialg.dialogTitles, std::vector<std::string>{"声音提示"});
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), QString());

    confirm();
    EXPECT_EQ(bell(0), path("bells/早读.wav"));
    EXPECT_EQ(bell(1), path("shangke.wav")); // unchecked rows store the defaults
    EXPECT_EQ(bell(8), path("xiake.wav"));
    EXPECT_EQ(bell(15), path("the end.wav"));
    // Detailed mode with the sound kind: FangShi 1 and INFO 1.
    EXPECT_EQ(lesson("FangShi"), "1");
    EXPECT_EQ(lesson("INFO"), "1");
    EXPECT_EQ(lesson("shangke"), path("shangke.wav")); // the simple boxes are stored in detailed mode too
}

TEST_F(BellSettingsWindowTest, BrowseChangesNothingWithoutAChoiceOrACurrentRow) {
    detailed();
    dialg.setNextFileName("/s/a.wav");
    click("LiuLan"); // no current row yet
    clickRow("List1", 3);
    dialg.setNextFileName(std::nullopt);
    click("LiuLan");
    // The cancelled browse left row 3 with only its click label and the empty entry, and no
    // message was shown.
    EXPECT_EQ(row("List1", 3), qs("上第 4 节课提示： "));
    EXPECT_TRUE(dialg.questions.empty());
    // Enter in the entry box does not press the browse button.
    QTest::keyClick(find("Text2"), Qt::Key_Return);
    // Both Browse clicks opened a dialog, the one without a current row included; Return opened
    // none.
    EXPECT_EQ(dialg.dialogTitles.size(), 2u);
}

TEST_F(BellSettingsWindowTest, TextRowSevenTakesTheTypedText) {
    detailed();
    textKind();
    type("Text3", qs("第八节：自习"));
    clickRow("List2", 7);
    // The click copies the entry typed before it, after row 7's own click label.
    EXPECT_EQ(row("List2", 7), qs("上第8节课提示：第八节：自习"));
    confirm();
    EXPECT_EQ(bell(7), "第八节：自习");
    // Unchecked text rows store their unchecked texts.
    EXPECT_EQ(bell(2), "现在上第3节课");
    EXPECT_EQ(bell(15), "今天的课程学习完毕，明天见！");
    EXPECT_EQ(lesson("INFO"), "2");

    // Confirm hid the window but kept its state; typing again relabels row 7 with the typing
    // label.
    window->show();
    type("Text3", qs("！"));
    EXPECT_EQ(row("List2", 7), qs("上第 8 节课提示： 第八节：自习！"));
}

TEST_F(BellSettingsWindowTest, DetailedDefaultBoxesFillAndClearTheirList) {
    struct Case {
        bool text;
        const char* box;
        const char* list;
        int row;
        const char* shownWhenChecked;
        std::string storedWhenChecked;
        std::string storedWhenCleared;
    } cases[] = {
        {false, "Check1", "List1", 2, "上第 3 节课提示：", path("shangke.wav"), path("shangke.wav")},
        {false, "Check1", "List1", 15, "放学提示： ", path("the end.wav"), path("the end.wav")},
        {true, "Check2", "List2", 2, "上第 3 节课提示： 现在上第 3 节课啦！", "现在上第 3 节课啦！",
         "现在上第3节课"},
        {true, "Check2", "List2", 15, "放学提示： 今天的课程到此结束,明天见！", "今天的课程到此结束,明天见！",
         "今天的课程学习完毕，明天见！"},
    };
    // Check1 belongs to the sound list and Check2 to the text list.
    detailed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::to_string(c.row));
        click(c.text ? "Option1_2" : "Option1_1");
        click(c.box);
        // A sound row shows its path after the label; a text row's expected label already holds
        // its text.
        QString shown = qs(c.shownWhenChecked);
        if (!c.text)
            shown += qs(c.storedWhenChecked);
        EXPECT_EQ(row(c.list, c.row), shown);
        EXPECT_TRUE(checked(c.list, c.row));
        // Filling with defaults leaves no current item.
        EXPECT_EQ(list(c.list)->currentItem(), nullptr);
        confirm();
        EXPECT_EQ(bell(c.row), c.storedWhenChecked);

        // Each confirm hides the window, so it is shown again before the next click.
        window->show();
        click(c.box);
        EXPECT_EQ(row(c.list, c.row), qs(kPlainLabels[c.row]));
        EXPECT_FALSE(checked(c.list, c.row));
        confirm();
        // Cleared again, a sound row still stores its default path while a text row stores its
        // unchecked text.
        EXPECT_EQ(bell(c.row), c.storedWhenCleared);
        window->show();
    }
}

TEST_F(BellSettingsWindowTest, OnlyTheListOfTheChosenKindIsStored) {
    detailed();
    textKind();
    click("Check2");
    click("Option1_1");
    // The text list was filled, but the sound kind is chosen at confirm, so row 2 stores the
    // default sound and INFO is 1.
    confirm();
    EXPECT_EQ(bell(2), path("shangke.wav"));
    EXPECT_EQ(lesson("INFO"), "1");
}

TEST_F(BellSettingsWindowTest, TextRowClicksLeaveRowsAloneWhileTheDefaultBoxIsChecked) {
    detailed();
    textKind();
    click("Check2");
    type("Text3", qs("新"));
    // A click on the text, not the box, makes row 4 current without changing it while Check2 is
    // checked.
    clickRow("List2", 4, false);
    EXPECT_EQ(row("List2", 4), qs("上第 5 节课提示： 现在上第 5 节课啦！"));
    type("Text3", qs("字")); // typing still changes the current checked row
    // The row shows the whole entry, the character typed earlier included.
    EXPECT_EQ(row("List2", 4), qs("上第 5 节课提示： 新字"));
}

TEST_F(BellSettingsWindowTest, CancelAndCloseHideWithoutSavingAndKeepTheState) {
    detailed();
    textKind();
    type("Text3", qs("T"));
    clickRow("List2", 1);
    // Label7 cancels: the window hides and ok.ini is never written.
    click("Label7");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder.okIni()));

    window->show();
    // Shown again, the window has the mode, kind and row as they were left.
    EXPECT_TRUE(find<QRadioButton>("Options_1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option1_2")->isChecked());
    EXPECT_EQ(row("List2", 1), qs("上第 2 节课提示： T"));

    // The close label answers any button and is sunken while pressed.
    auto* close = find<QLabel>("Label4");
    QTest::mousePress(close, Qt::RightButton);
    EXPECT_NE(close->frameShape(), QFrame::NoFrame);
    QTest::mouseRelease(close, Qt::RightButton);
    EXPECT_EQ(close->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder.okIni()));
    EXPECT_FALSE(std::filesystem::exists(folder.bellIni()));
}

TEST_F(BellSettingsWindowTest, TextButtonsShowTheirLineFramesAndClick) {
    // The confirm frame starts hidden; each frame shows on hover, and both hide once the mouse
    // moves to an empty spot.
    auto* confirmFrame = test::findWidget<LineFrame>(*find("Label5"));
    auto* cancelFrame = test::findWidget<LineFrame>(*find("Label7"));
    ASSERT_TRUE(confirmFrame && cancelFrame);
    EXPECT_FALSE(confirmFrame->isShown());
    QTest::mouseMove(find("Label5"));
    EXPECT_TRUE(confirmFrame->isShown());
    QTest::mouseMove(find("Label7"));
    EXPECT_TRUE(cancelFrame->isShown());
    QTest::mouseMove(window.get(), QPoint(tw(300), tw(3700)));
    EXPECT_FALSE(confirmFrame->isShown());
    EXPECT_FALSE(cancelFrame->isShown());

    // Pressed, the frame turns sunken and the click plays on the click player; the next press
    // raises it again.
    QTest::mousePress(find("Label5"), Qt::LeftButton);
    EXPECT_TRUE(confirmFrame->isSunken());
    // The press plays bpp.wav on the click player, and the media double records one stop.
    EXPECT_EQ(media.played, std::vector<std::string>{path("bpp.wav")});
    EXPECT_EQ(media.stops, 1);
    QTest::mouseRelease(find("Label5"), Qt::LeftButton);
    // The release confirms, so the window hides while the frame is still sunken.
    EXPECT_TRUE(confirmFrame->isSunken());
    EXPECT_FALSE(window->isVisible());
    window->show();
    confirm();
    EXPECT_FALSE(confirmFrame->isSunken());
    // Each press plays the click once.
    EXPECT_EQ(media.played.size(), 2u);
}

TEST_F(BellSettingsWindowTest, ExecEndsWhenConfirmedAndTheTitleDragsTheWindow) {
    const QPoint before = window->pos();
    // A press at (5, 5) and a release at (45, 25) move the window by (40, 20).
    QTest::mousePress(find("Label9"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(find("Label9"), QPoint(45, 25));
    QTest::mouseRelease(find("Label9"), Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(window->pos(), before + QPoint(40, 20));

    window->hide();
    // exec shows the window again; the zero timer runs confirm inside exec's event loop, which
    // ends it with Accepted.
    QTimer::singleShot(0, [this] { confirm(); });
    EXPECT_EQ(window->exec(), QDialog::Accepted);
    EXPECT_EQ(lesson("FangShi"), "2");
}

TEST_F(BellSettingsWindowTest, MaskShapesTheWindowWhenPresent) {
    // Without a skin folder the window has no mask and the close label draws its own mark.
    EXPECT_TRUE(window->mask().isEmpty());
    EXPECT_EQ(find<QLabel>("Label4")->text(), qs("×"));

    std::filesystem::create_directories(dir / "skin");
    // A window-sized image, white in a 10-pixel border and black inside: the mask keeps the black
    // area, so its bounds are inset by 10 on each side.
    QImage mask(tw(5970), tw(3855), QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 10; y < mask.height() - 10; ++y)
        for (int x = 10; x < mask.width() - 10; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(mask.save(qs((dir / "skin/dialog1mask.bmp").string())));
    // The same image is saved as the face too.
    ASSERT_TRUE(mask.save(qs((dir / "skin/Dialog1.png").string())));
    open();
    EXPECT_EQ(window->mask().boundingRect(), QRect(10, 10, mask.width() - 20, mask.height() - 20));
    EXPECT_EQ(find<QLabel>("Label4")->text(), QString()); // the face carries the close mark
}

// A notifier that notes the moment of each notice.
class TimedNotices final : public QueuedNotifier {
public:
    explicit TimedNotices(const Clock& clock) : m_clock(clock) {}
    void showNotice(const std::string& message, const std::string& title) override {
        EXPECT_EQ(title, "晴 窗 书 院");
        // Each entry is the clock's time as formatTime gives it, a blank and the message, for
        // example "8:00:02 早读开始".
        log.push_back(formatTime(m_clock.now()) + " " + message);
    }
    std::vector<std::string> log;

private:
    // Held by reference, so the clock must outlive the notifier.
    const Clock& m_clock;
};

// Detailed text bells, confirmed, ring with their own texts at the right lessons of a day of three
// one-minute lessons with one-minute breaks.
TEST_F(BellSettingsWindowTest, ConfirmedTextBellsAreAnnouncedAtTheirLessons) {
    detailed();
    textKind();
    type("Text3", qs("早读开始"));
    clickRow("List2", 0);
    clickRow("List2", 9); // the end of lesson 2, first with the same text
    // Ctrl+A selects the entry so that the next commit replaces it, and the current row 9 takes
    // the new text.
    QTest::keyClick(find("Text3"), Qt::Key_A, Qt::ControlModifier);
    type("Text3", qs("眼保健操"));
    EXPECT_EQ(row("List2", 9), qs("下第 2 节课提示： 眼保健操"));
    confirm();

    // The fake clock starts at 8:00 and is advanced one second per pass.
    test::FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    test::RecordingPlayer med;
    TimedNotices notices{clock};
    BellAnnouncer bells(folder, med, notices);
    LessonEngine engine(folder, clock, bells, notices, dialg);
    ASSERT_TRUE(engine.start({"3", "1", "1"}));
    // Ten minutes, one second at a time, ticking the engine only while its view says the tick is
    // on.
    for (int second = 0; second < 10 * 60; ++second) {
        clock.advanceSeconds(1);
        if (engine.view().engineTickOn)
            engine.tick();
    }
    // The day ends after lesson 3, announced from that lesson's end entry (Bell.ini xiake11).
    EXPECT_EQ(notices.log, (std::vector<std::string>{"8:00:02 早读开始", "8:01:01 现在下第1节课",
                                                     "8:02:01 现在上第2节课", "8:03:01 眼保健操",
                                                     "8:04:01 现在上第3节课", "8:05:01 现在下第3节课"}));
    // Text bells play no sound.
    EXPECT_TRUE(med.played.empty());
}

// A program folder named in GBK (an archive made under Windows): the window shows its default sounds
// by the folder's name, confirming stores the folder's own bytes, and every bell finds its sound.
TEST(BellSettingsGbkFolder, TheDefaultSoundsAreStoredByteForByteAndRing) {
    test::TempFolder dir;
    const std::filesystem::path root = dir / "\xc7\xe7\xb4\xb0"; // "晴窗" in GBK, not UTF-8
    std::filesystem::create_directory(root);
    const char* const sounds[] = {"shangke.wav", "xiake.wav", "the end.wav"};
    for (const char* sound : sounds)
        test::writeBytes(root / sound, "RIFF");
    const ProgramFolder folder(root);
    test::ScriptedPrompter dialg;
    test::RecordingPlayer media;
    test::RecordingNotifier notifier;
    BellSettingsWindow window(folder, dialg, media, notifier);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The box shows the folder by its readable name.
    EXPECT_EQ(test::findWidget<QLineEdit>(window, "Text1_1")->text(),
              qs((dir / "晴窗/shangke.wav").string()));
    test::click(window, "Label5");
    ASSERT_FALSE(window.isVisible());
    const std::string ok = test::readBytes(folder.okIni());
    // ok.ini must hold each path in the folder's own native bytes, running to the line end.
    for (const char* sound : sounds)
        EXPECT_NE(ok.find("=" + (root / sound).native() + "\r\n"), std::string::npos) << sound;

    test::RecordingPlayer med;
    BellAnnouncer bells(folder, med, notifier);
    // These three announcements ring the three default sounds in order, with no notice.
    bells.announce({1, false, false});
    bells.announce({1, true, false});
    bells.announce({2, true, true});
    std::vector<std::string> rung;
    for (const char* sound : sounds)
        rung.push_back((root / sound).native());
    EXPECT_EQ(med.played, rung);
    EXPECT_TRUE(notifier.notices.empty());
}

} // namespace
} // namespace qc
